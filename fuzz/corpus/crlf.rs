speed 0 18
end 5