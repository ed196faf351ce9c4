# Choosing the linear shape commits the anchor and shows the chart window; the window then
# follows its size. At 90 x 65 pixels the scales are 1 pixel per dollar and per 0,1 of K4.
answer open cancel
start
print Form3.visible
pick ComboBox20 0
print Form3.visible
print Form3.left
print Form3.top
resize Form3 90 65
activate Form3
# The curve at 10$ is 30 x 0,0675 + 0,375, a hair above 2,4 in floating point, so its y
# truncates to 20 while the anchor circle around 2,4 is centred on 21.
print Form3.Image1.drawing
resize Form1 500 500
