# An unknown command stops the run; nothing after it runs.
answer open cancel
start
print Edit26.text
frobnicate Edit22
print Edit22.text
