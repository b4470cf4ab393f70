# Tarnova Route Sheet
     title Practice Loop
   keytime   9:00
     speed   0.00  20
     start   0.00
      note   2.50 Gate - close it behind you
 free_time   5.00   2
     speed   6.00  30
     reset   8.00   9.00
     known  10.00
       end  10.50
