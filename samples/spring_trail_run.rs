# Tarnova Route Sheet
     title Spring Trail Run
    title2 Loop A and B
   keytime   8:30
     speed   0.00  24
     known   5.20
     speed   7.40  18
 free_time  12.00  10
     reset  15.00  16.50
  gas_stop  20.30
   reset_0  22.10
     speed   0.00  24
      note   3.75 Water crossing
 free_zone   5.00   8.25
       end  12.60
