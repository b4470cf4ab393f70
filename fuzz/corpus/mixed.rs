  # c
	speed	0	18
note 3     Turn  left   
reset 10 0
free 0 5
free_zone 5 4
reset 8 2
break 4.1 3
speed 0.7 25
