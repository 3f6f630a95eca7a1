"""Figures of the system benchmarks: medians, their text, and the RESULT lines."""

import statistics


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def fmt(value, digits=1):
    return "n/a" if value is None else f"{value:.{digits}f}"


def result(name, ours, reference, unit, goal=None):
    ratio = (ours / reference) if ours is not None and reference else None
    line = (f"RESULT name={name} ours={fmt(ours, 2)} reference={fmt(reference, 2)} "
            f"unit={unit} ratio={fmt(ratio, 2)}")
    if goal is not None:
        line += f" goal={goal}"
    print(line, flush=True)
