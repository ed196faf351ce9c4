# The planner where the price curve stops meaning anything. The hyperbola through 36$ / 0,493
# falls below 0 from 38$ up, the parabola through the same point turns up from 49$ up: those
# prices show why instead of figures and take no mark; the others keep their figures. A curve
# below 0 everywhere leaves no price, and the line under the table says why.
answer open cancel
start
set Edit25 30000
set Edit18 60
exit Edit18
set Edit19 55
exit Edit19
set Edit20 50
exit Edit20
click ButtonPlan
set Edit29 36
set Edit30 0,493
exit Edit30
print FormPlan.rangeLabel.caption
print FormPlan.table
pick ComboBox20 1
set Edit25 30000
set Edit29 36
set Edit30 0,493
exit Edit30
print FormPlan.rangeLabel.caption
print FormPlan.table
pick ComboBox20 2
set Edit29 25
set Edit30 1,4
exit Edit30
print FormPlan.rangeLabel.caption
print FormPlan.range
print FormPlan.table
