# Tarnova Route Sheet
     title Hollow Creek Enduro
    title2 Tri-County Trail Riders - Sunday, May 17
    title3 3 loops, 72.4 miles - rider's route sheet
   keytime   9:00
     speed   0.00  18
     start   0.00
      note   0.00 Leave start, right on Mill Road
      note   1.35 Left into woods at orange arrow
     known   2.40
      note   4.35 Cross Highway 12 - CAUTION
     speed   6.00  24
 free_zone   9.20  10.40
     reset  12.00  12.50
     speed  14.40  20
     known  18.20
     break  20.40  10
      note  22.10 Water crossing\nstay left
  gas_stop  26.40
     speed  26.40  18
   reset_0  31.80
     speed   0.00  24
      note   1.10 Left onto power line
     known   5.60
 free_time   8.00   5
     speed  12.00  30
 free_zone  14.50  16.00
     reset  18.00  18.40
  gas_stop  22.50
     speed  24.00  21
      note  26.10 Rocky descent - go easy
   reset_0  28.20
     speed   0.00  18
      note   2.00 Through the quarry
     speed   3.00  24
 free_zone   5.20   6.00
     known   9.60
       end  12.40
