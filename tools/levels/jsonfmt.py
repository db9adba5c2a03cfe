"""Writes JSON the way the asset files are kept: short values on one line, 2-space indents."""
import json


def dumps(value, indent=0, width=100):
    flat = json.dumps(value)
    if len(flat) + indent <= width or not isinstance(value, (list, dict)):
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = []
    for k, v in value.items():
        key = pad + json.dumps(k) + ": "
        flat_v = json.dumps(v)
        if len(key) + len(flat_v) <= width or not isinstance(v, (list, dict)):
            items.append(key + flat_v)
        else:
            items.append(key + dumps(v, indent + 2, width))
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(path, value):
    with open(path, "w") as f:
        f.write(dumps(value) + "\n")


if __name__ == "__main__":
    import sys
    for p in sys.argv[1:]:
        with open(p) as f:
            write(p, json.load(f))
