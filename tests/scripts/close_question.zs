# Closing with unsaved changes asks first; only yes (with a save) or no lets the program end.
answer open cancel
start
set Edit25 5
close
print Edit25.text
answer close cancel
close
print Edit25.text
# Yes needs a save; its dialog is not answered, so the close is called off again.
answer close yes
close
print Edit25.text
answer close no
close
print Edit25.text
