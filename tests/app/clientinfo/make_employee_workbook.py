#!/usr/bin/python3
"""Employee workbook for the lookup tests: make_employee_workbook.py <path> <full|nouid>"""
import sys, xlwt
path, kind = sys.argv[1], sys.argv[2]
wb = xlwt.Workbook(encoding='utf-8')
ws = wb.add_sheet('Staff')
titles = ['工号', '姓名', '部门名称', 'ID卡号']
if kind == 'nouid':
    titles = ['工号', '姓名', '部门名称', 'Other']
for c, t in enumerate(titles):
    ws.write(0, c, t)
rows = [('E001', '张三', 'Sales', '0000012345'),
        ('E002', 'Bob', 'Store', '0000099999'),
        ("O'Neil", 'Quote', 'Office', '0000077777'),
        ('E004', 'Ann', 'Works', '0000012345')]
for r, row in enumerate(rows, start=1):
    for c, v in enumerate(row):
        ws.write(r, c, v)
wb.add_sheet('Later').write(0, 0, 'x')
wb.save(path)
