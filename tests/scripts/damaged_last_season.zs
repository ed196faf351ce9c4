# A last season whose records are 0xFF bytes is refused at start, and the open dialog follows.
answer open good.kom
start
print Label36.caption
print Edit24.text
print Edit18.text
# "Да" on closing writes the loaded season back to its own file, without the save dialog.
set Edit23 Динамо
answer close yes
close
