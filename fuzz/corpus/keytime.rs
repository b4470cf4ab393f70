keytime 24:00
