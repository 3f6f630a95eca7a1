#!/usr/bin/env python3
"""Writes a station list of the import's XML format, N stations strong (300,000 unless told),
made from the shipped one: names recombined from the shipped names' words with frequencies and
cities, genres, countries, regions and languages drawn with the shipped frequencies, one to
three sources each with bit rates. Addresses are unique and on a reserved domain (.invalid), so
nothing is ever contacted. The same seed gives the same file.

usage: make_large_catalogue.py OUT.xml [--stations 300000] [--shipped distrib/QuorvanelRadio.xml]
"""

import argparse
import os
import random
import xml.etree.ElementTree as ET
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--stations", type=int, default=300000)
    parser.add_argument("--shipped", default=os.path.join(HERE, "..", "distrib", "QuorvanelRadio.xml"))
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()
    rng = random.Random(args.seed)

    shipped = [s.attrib for s in ET.parse(args.shipped).getroot().iter("station")]
    words = [w for s in shipped for w in s["name"].split() if len(w) > 1]
    places = [(s.get("region", ""), s.get("country", "")) for s in shipped]
    genres = [s.get("genre", "") for s in shipped]
    languages = [s.get("language", "") for s in shipped]
    cities = [w for w in words if w[:1].isupper()]
    formats = [("mp3", "audio/mpeg"), ("aac", ""), ("ogg", ""), ("pls", ""), ("m3u", "")]
    rates = [32, 48, 64, 96, 128, 128, 128, 192, 256, 320]

    with open(args.out, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n<quorvanelradio>\n<stations>\n')
        for i in range(args.stations):
            base = shipped[i % len(shipped)]["name"] if i < len(shipped) else None
            if base is None:
                n = rng.choice((1, 2, 2, 3, 3, 4))
                name = " ".join(rng.choice(words) for _ in range(n))
                if rng.random() < 0.3:
                    name += f" {rng.randint(87, 107)}.{rng.randint(0, 9)}"
                if rng.random() < 0.2:
                    name = f"Radio {rng.choice(cities)} " + name
            else:
                name = base
            region, country = rng.choice(places)
            attrs = {"name": name}
            genre = rng.choice(genres)
            if genre:
                attrs["genre"] = genre
            language = rng.choice(languages)
            if language:
                attrs["language"] = language
            if region:
                attrs["region"] = region
            if country:
                attrs["country"] = country
            text = "".join(f" {k}={quoteattr(v)}" for k, v in attrs.items())
            sources = []
            for k in range(rng.choice((1, 1, 1, 2, 2, 3))):
                ext, _ = rng.choice(formats)
                location = f"https://s{k}.st{i}.example.invalid/live.{ext}"
                rate = rng.choice(rates) if ext not in ("pls", "m3u") else None
                sources.append(f'<source location="{location}"'
                               + (f' bitrate="{rate}"' if rate else "") + "/>")
            f.write(f"<station{text}><sources>{''.join(sources)}</sources></station>\n")
        f.write("</stations>\n</quorvanelradio>\n")


if __name__ == "__main__":
    main()
