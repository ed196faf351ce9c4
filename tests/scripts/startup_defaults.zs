# A first start in an empty folder: no last file, so the open dialog comes up and is cancelled,
# and match 1, the open slot, shows the new-match defaults.
print Edit4.text
start
print Edit26.text
print UpDown1.max
print Label36.caption
print ComboBox4.text
print ComboBox8.text
print ComboBox20.text
print Edit29.text
print Edit30.text
print Edit25.text
print Edit31.text
print Edit32.text
print ComboBox5.text
print ComboBox10.text
print ComboBox17.text
print Edit27.text
print Edit28.text
# The hyperbola through the default anchors gives 0,373 at 40$, not the layout's 0,375.
print Edit4.text
print Edit22.text
print Edit21.text
print Label39.caption
print Panel1.visible
print Panel2.visible
print Panel3.visible
print Button1.visible
print Button3.visible
print Label38.caption
print Form1.left
print Form1.top
