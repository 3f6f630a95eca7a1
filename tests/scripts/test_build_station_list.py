#!/usr/bin/env python3
"""Tests of scripts/build-station-list on small fixtures, and of the committed station list."""

import collections
import importlib.machinery
import importlib.util
import json
import os
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "build-station-list")
STATION_LIST = os.path.join(ROOT, "distrib", "QuorvanelRadio.xml")
# The public data sets the list is built from (the converter's default place), when present.
DATA_DIR = os.environ.get("QUORVANEL_STATION_DATA", os.path.join(ROOT, "..", "shared", "data"))


def load_converter():
    loader = importlib.machinery.SourceFileLoader("build_station_list", SCRIPT)
    module_spec = importlib.util.spec_from_loader("build_station_list", loader)
    module = importlib.util.module_from_spec(module_spec)
    loader.exec_module(module)
    return module


bsl = load_converter()


def verified_json(*countries):
    """all.json text with the given (code, continent, [station dicts]) countries."""
    return json.dumps({"countries": [
        {"countryCode": code, "continent": continent, "stations": stations}
        for code, continent, stations in countries]})


class FixtureData:
    """A data folder with an all.json and IPRD files, in a temporary directory."""

    def __init__(self, verified, iprd_files):
        self.tmp = tempfile.TemporaryDirectory()
        self.path = self.tmp.name
        os.makedirs(os.path.join(self.path, "verified-radio-streams"))
        os.makedirs(os.path.join(self.path, "iprd", "streams"))
        with open(os.path.join(self.path, "verified-radio-streams", "all.json"), "w",
                  encoding="utf-8") as f:
            f.write(verified)
        for name, text in iprd_files.items():
            with open(os.path.join(self.path, "iprd", "streams", name), "w",
                      encoding="utf-8") as f:
                f.write(text)

    def build(self):
        stats = bsl.Stats()
        return bsl.build(self.path, stats), stats

    def close(self):
        self.tmp.cleanup()


def parse_document(stations):
    return ET.fromstring(bsl.document(stations).encode("utf-8"))


def locations(root):
    return [source.get("location") for source in root.iter("source")]


class AddressTest(unittest.TestCase):
    def test_address_validation(self):
        cases = [
            ("http://radio.example/stream", True),
            ("https://radio.example:8000/live.mp3?a=1&b=2", True),
            ("http://1.2.3.4:8000/;", True),
            ("http://[2001:db8::1]:8000/live", True),
            ("http://user:secret@radio.example/live", True),
            ("http://radio_1.example./live", True),
            ("HTTP://radio.example/stream", False),  # scheme in capitals
            ("Https://radio.example/stream", False),
            ("ftp://radio.example/stream", False),
            ("mms://radio.example/stream", False),
            ("radio.example/stream", False),
            ("http://", False),
            ("http:///path", False),
            ("http://cp.example:https://img.example/logo.png&s8006/;", False),  # image in port
            ("http://radio.example:0/", False),
            ("http://radio.example:65536/", False),
            ("http://999.1.1.1/live", False),
            ("http://[2001:db8::zz]/live", False),
            ("http://-radio.example/", False),
            ("http://radio..example/", False),
            ("http://radio.example/a b", False),  # two addresses on one line
            ("http://radio.example/live\x01", False),
            ("http://radio.example/\u200flive", False),
        ]
        for location, expected in cases:
            with self.subTest(location=location):
                self.assertEqual(bsl.valid_address(location), expected)


class M3uTest(unittest.TestCase):
    def test_extinf_lines_with_quoting_slips(self):
        cases = [
            ('#EXTINF:-1 tvg-logo="http://l/x.png" group-title="Pop;rock;POP",Radio One',
             "Radio One", ["pop", "rock"]),
            ('#EXTINF:-1 tvg-logo="http://l/x.png" group-title="",Radio, with comma',
             "Radio, with comma", []),
            ('#EXTINF:-1 tvg-logo="http://l/x.png" group-title=Oldies;Hits",Hit FM',
             "Hit FM", ["oldies", "hits"]),
            ('#EXTINF:-1 tvg-logo="http://l/x.png" group-title="world,variety,Cadena 107.1',
             "Cadena 107.1", ["world", "variety"]),
            ('#EXTINF:-1 tvg-logo="http://l/x.png" group-title="news;talk"KKOB 770',
             "KKOB 770", ["news", "talk"]),
            ('#EXTINF:-1 tvg-logo="http://l/x.png",Galaxia 93.7', "Galaxia 93.7", []),
            ('#EXTINF:-1 tvg-logo=""http://l/x.png" group-title="dance",FG  Underground ',
             "FG Underground", ["dance"]),
            ('EXTINF:-1 tvg-logo="http://l/x.png" group-title="Jazz",Jazz Radio',
             "Jazz Radio", ["jazz"]),
        ]
        for line, name, genres in cases:
            with self.subTest(line=line):
                self.assertEqual(bsl.parse_extinf(line), (name, genres))

    def test_entries_pair_info_lines_with_addresses(self):
        text = "\n".join([
            "#EXTM3U",
            '#EXTINF:-1 tvg-logo="x" group-title="pop",First',
            "#EXTVLCOPT:http-referrer=https://example/",
            " https://one.example/live ",
            '#EXTINF:-1 tvg-logo="x" group-title="pop",Lost',
            '##EXTINF:-1 tvg-logo="x" group-title="talk",Second',
            "http://two.example/live",
            "http://three.example/live",
        ])
        self.assertEqual(bsl.parse_m3u(text), [
            ("First", ["pop"], "https://one.example/live"),
            ("Second", ["talk"], "http://two.example/live"),
            ("", [], "http://three.example/live"),
        ])

    def test_country_and_network_from_file_name(self):
        cases = [
            ("de.m3u", ("DE", "")),
            ("fr_radiofrance.m3u", ("FR", "Radio France")),
            ("us_c97.7.m3u", ("US", "C97.7")),
            ("gb_newgroup.m3u", ("GB", "newgroup")),
        ]
        for filename, expected in cases:
            with self.subTest(filename=filename):
                self.assertEqual(bsl.iprd_file_meta(filename), expected)

    def test_country_codes_map_to_english_names(self):
        for code, name in [("de", "Germany"), ("GB", "United Kingdom"), ("ci", "Côte d'Ivoire"),
                           ("xk", "Kosovo")]:
            with self.subTest(code=code):
                self.assertEqual(bsl.country_name(code), name)
        with self.assertRaises(bsl.DataError):
            bsl.country_name("zz")

    @unittest.skipUnless(os.path.isdir(os.path.join(DATA_DIR, "iprd")),
                         "public data sets not beside the repository")
    def test_every_code_of_the_data_sets_has_a_name(self):
        data = DATA_DIR
        codes = {bsl.iprd_file_meta(f)[0]
                 for f in os.listdir(os.path.join(data, "iprd", "streams"))}
        with open(os.path.join(data, "verified-radio-streams", "all.json"), encoding="utf-8") as f:
            codes |= {c["countryCode"] for c in json.load(f)["countries"]}
        self.assertEqual(sorted(codes - set(bsl.COUNTRIES)), [])


class BuildTest(unittest.TestCase):
    def build(self, verified, iprd_files):
        data = FixtureData(verified, iprd_files)
        self.addCleanup(data.close)
        return data.build()

    def test_verified_station_wins_on_the_same_address(self):
        verified = verified_json(("FR", "europe", [
            {"name": "Jazz Verified", "url": "https://jazz.example/", "stream":
             "https://jazz.example/live", "bitrate": 128, "langs": ["french"], "genre": [],
             "votes": 1, "clicks": 0},
        ]))
        iprd = {"fr_jazzradio.m3u": "\n".join([
            '#EXTINF:-1 tvg-logo="x" group-title="jazz;blues",Jazz Directory',
            "https://jazz.example/live",
        ])}
        stations, stats = self.build(verified, iprd)
        self.assertEqual(len(stations), 1)
        station = stations[0]
        self.assertEqual((station.name, station.website, station.language, station.country),
                         ("Jazz Verified", "https://jazz.example/", "French", "France"))
        self.assertEqual(station.sources, [("https://jazz.example/live", 128)])
        # What the verified station lacks, the directory's entry lends it.
        self.assertEqual((station.genre, station.network), ("jazz, blues", "Jazz Radio"))
        self.assertEqual(stats.dropped["duplicate address"], 1)

    def test_malformed_addresses_and_stations_left_without_one_are_dropped(self):
        verified = verified_json(("DE", "europe", [
            {"name": "Bad Verified", "stream": "ftp://bad.example/live", "bitrate": 0,
             "genre": []},
            {"name": " ", "stream": "https://noname.example/live", "bitrate": 0, "genre": []},
        ]))
        iprd = {"de.m3u": "\n".join([
            '#EXTINF:-1 tvg-logo="x" group-title="pop",Upper Case',
            "HTTP://upper.example/live",
            '#EXTINF:-1 tvg-logo="x" group-title="pop",Logo In Port',
            "http://cp.example:https://img.example/logo.png",
            '#EXTINF:-1 tvg-logo="x" group-title="pop",Good',
            "http://good.example:8000/live",
        ])}
        stations, stats = self.build(verified, iprd)
        self.assertEqual([s.name for s in stations], ["Good"])
        self.assertEqual(stats.dropped["malformed address"], 3)
        self.assertEqual(stats.dropped["no name"], 1)

    def test_no_address_is_written_twice(self):
        shared = "https://shared.example/live"
        verified = verified_json(
            ("AF", "asia", [{"name": "Spam Copy", "stream": shared, "bitrate": 0, "genre": [],
                             "votes": 3, "clicks": 9}]),
            ("AO", "africa", [{"name": "Real Station", "stream": shared, "bitrate": 64,
                               "genre": [], "votes": 500, "clicks": 1}]))
        iprd = {
            "ao.m3u": '#EXTINF:-1 tvg-logo="x" group-title="pop",Copy A\n' + shared + "\n",
            "ao_group.m3u": "\n".join([
                '#EXTINF:-1 tvg-logo="x" group-title="pop",Twice',
                "http://twice.example/live",
                '#EXTINF:-1 tvg-logo="x" group-title="rock",Twice Again',
                "http://twice.example/live",
                # Addresses are compared as exact text, as the catalogue's unique column does.
                '#EXTINF:-1 tvg-logo="x" group-title="rock",Other Case',
                "http://TWICE.example/live",
            ]),
        }
        stations, stats = self.build(verified, iprd)
        written = locations(parse_document(stations))
        self.assertEqual(sorted(written), sorted(set(written)))
        self.assertEqual(sorted(written), sorted([shared, "http://twice.example/live",
                                                  "http://TWICE.example/live"]))
        # Of one station listed under several countries, the most voted listing stays.
        owner = next(s for s in stations if s.sources[0][0] == shared)
        self.assertEqual((owner.name, owner.country), ("Real Station", "Angola"))
        self.assertEqual(stats.dropped["duplicate address"], 3)

    def test_verified_fields_taken_and_nothing_invented(self):
        verified = verified_json(("US", "americas", [
            {"name": "Full", "url": "https://full.example/", "stream": "https://full.example/s",
             "bitrate": 192, "langs": ["american-english", "spanish"],
             "genre": ["classic-rock", "Top-40"], "state": "  New   York ", "codec": "mp3"},
            {"name": "Sparse", "url": "https://sparse.example/s", "stream":
             "https://sparse.example/s", "bitrate": 96000, "genre": []},
        ]))
        stations, _ = self.build(verified, {})
        full, sparse = stations
        self.assertEqual(
            (full.website, full.genre, full.language, full.region, full.country, full.area),
            ("https://full.example/", "classic rock, top 40", "American English, Spanish",
             "Americas", "United States", "New York"))
        self.assertEqual(full.sources, [("https://full.example/s", 192)])
        # A web site that is the stream itself and a bit rate in the wrong unit are left out.
        self.assertEqual((sparse.website, sparse.genre, sparse.language, sparse.area),
                         ("", "", "", ""))
        self.assertEqual(sparse.sources, [("https://sparse.example/s", 0)])

    def test_indistinguishable_entries_become_one_station_with_several_sources(self):
        iprd = {
            "fr_radiofrance.m3u": "\n".join([
                '#EXTINF:-1 tvg-logo="x" group-title="jazz",FIP',
                "https://fip.example/fip.aac",
                '#EXTINF:-1 tvg-logo="x" group-title="world",FIP',
                "https://fip.example/fip.m3u8",
            ]),
            "fr.m3u": '#EXTINF:-1 tvg-logo="x" group-title="jazz",FIP\nhttps://other.example/\n',
        }
        stations, _ = self.build(verified_json(), iprd)
        by_network = {s.network: s for s in stations}
        self.assertEqual(len(stations), 2)
        self.assertEqual(by_network["Radio France"].sources, [
            ("https://fip.example/fip.aac", 0), ("https://fip.example/fip.m3u8", 0)])
        self.assertEqual(by_network["Radio France"].genre, "jazz, world")
        self.assertEqual(by_network[""].sources, [("https://other.example/", 0)])

    def test_output_does_not_depend_on_input_order(self):
        records = [bsl.Record(name=n, location=f"http://{n}.example/", country=c)
                   for n, c in [("Beta", "Spain"), ("alpha", "Spain"), ("Zed", "Austria"),
                                ("Alpha", "Spain")]]
        forward = bsl.document(bsl.merge([], records, bsl.Stats()))
        records = [bsl.Record(name=r.name, location=r.location, country=r.country)
                   for r in reversed(records)]
        self.assertEqual(bsl.document(bsl.merge([], records, bsl.Stats())), forward)

    def test_awkward_names_are_escaped_and_cleaned(self):
        cases = [
            ('Rock & Roll <Live> "24/7" \'n\' more', 'Rock & Roll <Live> "24/7" \'n\' more'),
            ("Radio\u200f \u200fAlgérie\u200e", "Radio Algérie"),
            ("Tab\there\nand\r\nbreaks", "Tab here and breaks"),
            ("Bell\x07 and \x1b escape\x7f\x85", "Bell and escape"),
            ("Non\ufffe-character\ufeff", "Non-character"),
            ("فارسی\u200cنام", "فارسی\u200cنام"),  # the zero-width non-joiner is spelling
            ("&amp; already escaped", "&amp; already escaped"),
        ]
        stations = [bsl.Station(name=bsl.clean_text(raw), website="", genre="A&B", network="",
                                language="", region="", country="", area="",
                                sources=[(f"http://s{i}.example/?a=1&b=<2>", 0)])
                    for i, (raw, _) in enumerate(cases)]
        root = parse_document(stations)
        self.assertEqual([s.get("name") for s in root.iter("station")],
                         [expected for _, expected in cases])
        self.assertEqual({s.get("genre") for s in root.iter("station")}, {"A&B"})
        self.assertEqual(locations(root)[0], "http://s0.example/?a=1&b=<2>")


class CommittedStationListTest(unittest.TestCase):
    """The list the program ships, as the catalogue import will read it."""

    @classmethod
    def setUpClass(cls):
        cls.root = ET.parse(STATION_LIST).getroot()

    def test_structure(self):
        self.assertEqual(self.root.tag, "quorvanelradio")
        stations = list(self.root.find("stations"))
        self.assertGreater(len(stations), 0)
        for station in stations:
            self.assertEqual(station.tag, "station")
            self.assertTrue(station.get("name", "").strip(), station.attrib)
            self.assertTrue(station.findall("sources/source"), station.attrib)

    def test_source_addresses_are_unique_stream_urls(self):
        written = locations(self.root)
        duplicates = [loc for loc, n in collections.Counter(written).items() if n > 1]
        self.assertEqual(duplicates, [])
        self.assertEqual([loc for loc in written if not loc.startswith(("http://", "https://"))],
                         [])
        self.assertEqual([loc for loc in written if loc != loc.strip()], [])


if __name__ == "__main__":
    unittest.main()
