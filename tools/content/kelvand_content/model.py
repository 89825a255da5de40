"""Tables as the game reads them: rows of cells addressed by column index, with typed, checked columns."""

INT32 = (-2**31, 2**31 - 1)
INT64 = (-2**63, 2**63 - 1)


class ContentError(Exception):
    """A fault in the design sources; its text names the table, the row and the column."""


class Column:
    """One column: its index in the file, a readable name, its type and what it may refer to.

    kind is one of "int32", "int64", "float", "text", "bigint" (a decimal text of any size) or "flag" (0 or 1).
    ref names what a non-zero value must exist in: "Table.column", "text" (a text id), or None.
    """

    def __init__(self, index, name, kind="int32", ref=None, lo=None, hi=None):
        self.index, self.name, self.kind, self.ref, self.lo, self.hi = index, name, kind, ref, lo, hi


class Table:
    def __init__(self, name, rows, columns):
        self.name = name
        self.columns = columns
        self.by_name = {c.name: c for c in columns}
        if len(self.by_name) != len(columns):
            raise ContentError(f"{name}: two columns share a name")
        self.rows = []
        self.width = max(c.index for c in columns) + 1
        self.expected_rows = rows

    def add(self, **cells):
        for key in cells:
            if key not in self.by_name:
                raise ContentError(f"{self.name} row {len(self.rows)}: unknown column {key}")
        self.rows.append(cells)
        return cells

    def where(self, row, column):
        ident = self.rows[row].get(self.columns[0].name, "?")
        return f"{self.name} row {row} (id {ident}) column {column}"

    def values(self, column):
        return [r.get(column, 0) for r in self.rows]

    def check_fields(self):
        if self.expected_rows is not None and len(self.rows) != self.expected_rows:
            raise ContentError(f"{self.name}: {len(self.rows)} rows, the game reads exactly {self.expected_rows}")
        for y, row in enumerate(self.rows):
            for c in self.columns:
                v = row.get(c.name, default_of(c))
                check_value(c, v, lambda: self.where(y, c.name))

    def cells(self, row):
        out = [""] * self.width
        for c in self.columns:
            out[c.index] = format_value(c, row.get(c.name, default_of(c)))
        return out


def default_of(column):
    return "" if column.kind == "text" else 0


def check_value(c, v, where):
    if c.kind == "text":
        if not isinstance(v, str):
            raise ContentError(f"{where()}: {v!r} is not a text")
        return
    if c.kind == "bigint":
        if not isinstance(v, int) or isinstance(v, bool) or v < 0:
            raise ContentError(f"{where()}: {v!r} is not a whole amount")
        return
    if c.kind == "float":
        if not isinstance(v, (int, float)) or isinstance(v, bool) or abs(v) > 3.4e38:
            raise ContentError(f"{where()}: {v!r} does not fit a float")
    else:
        lo, hi = {"int32": INT32, "int64": INT64, "flag": (0, 1)}[c.kind]
        if not isinstance(v, int) or isinstance(v, bool) or not lo <= v <= hi:
            raise ContentError(f"{where()}: {v!r} does not fit {c.kind}")
    if c.lo is not None and v < c.lo or c.hi is not None and v > c.hi:
        raise ContentError(f"{where()}: {v!r} lies outside {c.lo}..{c.hi}")


def format_value(c, v):
    if c.kind == "text":
        return v
    if c.kind == "float":
        if float(v).is_integer():
            return str(int(v))
        text = repr(float(v))
        return text
    return str(v)


def csv_line(cells):
    out = []
    for cell in cells:
        if any(ch in cell for ch in ',"\n\r'):
            cell = '"' + cell.replace('"', '""') + '"'
        out.append(cell)
    return ",".join(out)


def write_csv(table):
    return "".join(csv_line(table.cells(r)) + "\n" for r in table.rows)
