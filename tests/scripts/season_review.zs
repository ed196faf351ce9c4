# The season review beside the main window: a row per match the season report counts, the
# hindsight best at the match's own coefficient, the planner's advice once five matches come
# before it, and the forecast's accuracy out of sample; the window follows the main window and
# changes nothing in it.
answer open cancel
start
print ButtonReview.caption
print ButtonReview.hint
click ButtonReview
print FormReview.visible
print FormReview.caption
print FormReview.table
print FormReview.total
print FormReview.accuracy
print FormReview.totalLabel.caption
# Seven matches at 50.000 seats and several prices; the fourth sells out.
set Edit25 30000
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
set Edit19 70
exit Edit19
pick ComboBox4 25
set Edit27 52000
click Button2
click Button1
set Edit19 110
exit Edit19
pick ComboBox4 15
set Edit27 31000
click Button2
click Button1
set Edit19 85
exit Edit19
pick ComboBox4 30
set Edit27 60000
click Button2
click Button1
set Edit19 95
exit Edit19
pick ComboBox4 20
set Edit27 45000
click Button2
click Button1
set Edit19 60
exit Edit19
pick ComboBox4 10
set Edit27 38000
click Button2
click Button1
set Edit19 100
exit Edit19
pick ComboBox4 22
set Edit27 47000
click Button2
print Label36.caption
print Edit22.text
print FormReview.table
print FormReview.total
print FormReview.accuracy
print FormReview.totalLabel.caption
print FormReview.accuracyLabel.caption
print FormReview.accuracyLabel.hint
print FormReview.reviewTable.headings
print FormReview.chart.hotspots
print Edit22.text
print UpDown1.position
