# The price planner beside the main window. Until five matches count there is no range; the
# planner follows every change within the same event, a chosen row picks its price in ComboBox4
# as the user would there, a field that does not parse leaves no table, and the table saves as a
# workbook or as CSV.
answer open cancel
start
print ButtonPlan.caption
print ButtonPlan.hint
pick FormPlan 3
set Edit25 30000
click ButtonPlan
print FormPlan.visible
print FormPlan.caption
print FormPlan.range
print FormPlan.rangeLabel.caption
# Six matches, each applied and counted; a new match takes the opponent's СС-14 as 0, so each
# gets its own. The planner's range appears with the fifth.
set Edit23 Спартак
set Edit18 100
exit Edit18
set Edit20 80
exit Edit20
pick ComboBox8 50
set Edit19 90
exit Edit19
set Edit27 40000
click Button2
click Button1
set Edit19 95
exit Edit19
set Edit27 46000
click Button2
click Button1
set Edit19 80
exit Edit19
set Edit27 52000
click Button2
click Button1
set Edit19 110
exit Edit19
set Edit27 38000
click Button2
click Button1
print FormPlan.range
set Edit19 70
exit Edit19
pick ComboBox4 25
set Edit27 49000
click Button2
click Button1
print FormPlan.range
set Edit19 85
exit Edit19
pick ComboBox4 22
set Edit27 44000
click Button2
click Button1
print FormPlan.range
print FormPlan.rangeLabel.caption
print FormPlan.priceTable.selected
print FormPlan.table
# Row 30 is 30$: the main window shows the table's K4, forecast and income for it.
pick FormPlan 30
print ComboBox4.text
print Edit4.text
print Edit22.text
print Edit21.text
print FormPlan.priceTable.selected
# A new constant shows in the planner at once.
set Edit25 25000
print FormPlan.range
print FormPlan.table
set Edit6 abc
print FormPlan.rangeLabel.caption
print FormPlan.range
print FormPlan.exportButton.enabled
pick FormPlan 0
set Edit6 1
print FormPlan.exportButton.enabled
# The save dialog adds ".xlsx" to a bare name, and the window says where the table went; ".csv"
# saves CSV; a folder that is not there fails the write, and the window says so.
answer save plan
click FormPlan.exportButton
print FormPlan.exportDialog.filename
print FormPlan.statusLabel.caption
answer save plan.csv
click FormPlan.exportButton
print FormPlan.statusLabel.caption
answer save missing/plan.csv
click FormPlan.exportButton
print FormPlan.statusLabel.caption
pick FormPlan 56
