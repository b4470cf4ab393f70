# Tarnova Route Sheet
     title Spring Run
    title2 Loop A
   keytime   8:00
     speed   0.00  24
     start   0.00
     reset   5.00   5.50
 free_time   8.00  10
     speed  10.00  30
      note  10.00 Rocky climb
 free_zone  12.50  14.00
  gas_stop  15.00
       end  16.00
