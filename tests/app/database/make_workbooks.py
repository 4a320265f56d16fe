#!/usr/bin/python3
"""Test workbooks: make_workbooks.py <kind> <path> ...

kinds: staff-xlsx, staff-xls, digits-xlsx, keyword-xlsx, empty-xlsx, wide-xlsx <rows> <cols>
"""
import datetime
import sys


def staff_xlsx(path):
    import openpyxl
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Staff"
    ws.append(["Name", "Age", "Joined", "Note"])
    ws.append(["Ann", 31, datetime.datetime(2024, 3, 5, 0, 0), "first"])
    ws.append(["Bob", 42, datetime.datetime(2023, 11, 20, 14, 30), None])
    ws.append(["O'Neil", 27, datetime.datetime(2022, 1, 2, 8, 15, 9), "quote"])
    ws.auto_filter.ref = "A1:D4"
    m = wb.create_sheet("Monthly Data")
    m.append(["Month", "Total"])
    m.append(["Jan", 10])
    m.append(["Feb", 12.5])
    wb.save(path)


def staff_xls(path):
    import xlwt
    wb = xlwt.Workbook()
    ws = wb.add_sheet("Staff")
    date_style = xlwt.easyxf(num_format_str="yyyy-mm-dd")
    for c, h in enumerate(["Name", "Age", "Joined", "Note"]):
        ws.write(0, c, h)
    rows = [("Ann", 31, datetime.datetime(2024, 3, 5), "first"),
            ("Bob", 42, datetime.datetime(2023, 11, 20), None),
            ("O'Neil", 27, datetime.datetime(2022, 1, 2), "quote")]
    for r, row in enumerate(rows, start=1):
        ws.write(r, 0, row[0])
        ws.write(r, 1, row[1])
        ws.write(r, 2, row[2], date_style)
        if row[3] is not None:
            ws.write(r, 3, row[3])
    s = wb.add_sheet("Second")
    s.write(0, 0, "Code")
    s.write(1, 0, "A1")
    wb.save(path)


def simple_xlsx(path, sheets):
    import openpyxl
    wb = openpyxl.Workbook()
    wb.remove(wb.active)
    for name, rows in sheets:
        ws = wb.create_sheet(name)
        for row in rows:
            ws.append(row)
    wb.save(path)


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "staff-xlsx":
        staff_xlsx(path)
    elif kind == "staff-xls":
        staff_xls(path)
    elif kind == "digits-xlsx":
        simple_xlsx(path, [("2024", [["1st", "Name"], ["a", "b"], ["c", "d"]])])
    elif kind == "keyword-xlsx":
        simple_xlsx(path, [("Good", [["Name"], ["x"]]), ("Bad", [["Name", "sElEcT"], ["x", "y"]])])
    elif kind == "prefix-xlsx":
        simple_xlsx(path, [("Clash", [["1a", "_1a"], ["x", "y"]])])
    elif kind == "spaced-xlsx":
        simple_xlsx(path, [("First", [["Name"], ["x"]]), ("Monthly Data", [["Name"], ["y"]])])
    elif kind == "idcolumn-xlsx":
        simple_xlsx(path, [("People", [["Name"], ["x"]]), ("Badges", [["ID", "Name"], ["7", "y"]])])
    elif kind == "empty-xlsx":
        simple_xlsx(path, [("Empty", [["Name", "City"]])])
    elif kind == "wide-xlsx":
        rows, cols = int(sys.argv[3]), int(sys.argv[4])
        data = [["c%d" % c for c in range(cols)]]
        data += [["r%dc%d" % (r, c) for c in range(cols)] for r in range(rows)]
        simple_xlsx(path, [("Data", data)])
    else:
        sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
