# A property the kind of control does not have: an edit field has no items.
print Edit22.items
