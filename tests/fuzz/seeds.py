#!/usr/bin/env python3
"""Writes each fuzz target's seeds into CORPUS/<target>/: the project's own content where it has some, the cases of the
ordinary tests of each reader, and small stand-ins of what the console, the stage server, the pairing service and the
online services send."""
import base64
import json
import pathlib
import re
import struct
import sys
import zlib

import yaml

root = pathlib.Path(__file__).resolve().parents[2]
corpus = pathlib.Path(sys.argv[1])


def seed(target, name, data):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


def text(value):
    """A string as the stage and link writers put it: its length, then its bytes."""
    encoded = value.encode()
    return struct.pack("<i", len(encoded)) + encoded


# Stage records: the selector byte is the record times two, plus one for the 2024 line.
identity = bytes([1]) + text("Ada") + bytes([11, 0])
player = bytes([2]) + text("A1") + bytes([1]) + identity + struct.pack("<iii", 300, 0, 0)
for edition in (0, 1):
    seed("stage_records", f"players-{edition}", bytes([edition]) + bytes([2]) + struct.pack("<i", 1) + player)
ticks = struct.pack("<q", (638_000_000_000_000_000) | (1 << 62))
seed("stage_records", "state", bytes([2]) + bytes([3]) + ticks * 3 + text("song1") + text("song2"))
seed("stage_records", "avatars", bytes([4]) + struct.pack("<i", 1) + text("A1") + struct.pack("<i", 0))
seed("stage_records", "elo", bytes([6]) + struct.pack("<ii", 1000, 1016))
seed("stage_records", "tendencies", bytes([8]) + struct.pack("<i", 1) + text("song1"))

# The console link's records: the selector byte, then the payload.
seed("link_messages", "assign", bytes([0]) + text("Player 1") + struct.pack("<ffff", 1, 0.5, 0, 1))
seed("link_messages", "float", bytes([1]) + struct.pack("<f", 0.25))
seed("link_messages", "mobile", bytes([2]) + struct.pack("<i", 1) + text("device") + text("phone") + text("os"))
seed("link_messages", "error", bytes([3]) + struct.pack("<i", 1001) + text("Not signed in"))
seed("link_messages", "string", bytes([4]) + text("ticket"))

# The pairing service's replies, as the stand-in writes them.
result = {"code": "K3Y", "gameLocalIp": "127.0.0.1", "gameLocalPort": 9050, "seed": 7, "encKey": "ZW5j",
          "authKey": "YXV0aA==", "platform": "Android", "titleId": "ZR2025", "version": "1.0"}
granted = {"success": True, "message": "OK", "result": base64.b64encode(json.dumps(result).encode()).decode()}
seed("pairing_reply", "companion", b"\0" + json.dumps(granted).encode())
console = {"code": "123456", "connectionCode": "K3Y", "seed": 7, "encKey": "ZW5j", "authKey": "YXV0aA=="}
granted["result"] = base64.b64encode(json.dumps(console).encode()).decode()
seed("pairing_reply", "console", b"\1" + json.dumps(granted).encode())
seed("pairing_reply", "refused", b"\0" + b'{"success":false,"message":"Unknown pairing code"}')

# The online services' answers, each after the selector of its result.
answers = [
    {"PlayFabId": "A1B2", "SessionTicket": "t", "NewlyCreated": False, "EntityToken": {
        "EntityToken": "e", "TokenExpiration": "2026-01-01T00:00:00Z", "Entity": {"Id": "E1", "Type": "title_player_account"}},
     "InfoResultPayload": {"PlayerStatistics": [{"StatisticName": "mmr_Sub", "Value": 1000, "Version": 0}]}},
    {"Data": {"savecore": {"Value": "{}", "LastUpdated": "2026-01-01T00:00:00Z", "Permission": "Private"}},
     "DataVersion": 3},
    {"FunctionName": "GetSongs", "FunctionResult": {"APICall": "GetSongs", "Value": {"data": [27, 3, 0]}}},
    {"Leaderboard": [{"PlayFabId": "A1B2", "DisplayName": "Ada", "StatValue": 3, "Position": 0}], "Version": 1},
    {"Leaderboard": [], "Version": 1},
    {"Statistics": [{"StatisticName": "mmr_Sub", "Value": 1000, "Version": 0}]},
]
for selector, answer in enumerate(answers):
    seed("backend_answers", f"answer-{selector}", bytes([selector]) + json.dumps(answer).encode())

# The save's sections: the default 2025 save that comes with the app.
defaults = root / "content/ZR2025/DefaultSave"
keys = ["savecore", "savesongs0", "savesongs1", "savesongs2", "savesongs3", "savesongs4", "saveidentity",
        "saveavatars", "savesharedreadable", "savesharedwritable"]
seed("save_sections", "default-2025", b"\0" + b"\0".join((defaults / f"{key}.json").read_bytes() for key in keys))
seed("save_sections", "empty-2024", b"\1" + b"\0".join(b"{}" for _ in range(6)))

# Saved looks: a wire record of each line, and the JSON of a look.
look = struct.pack("<i", 0) + struct.pack("<i", 0)
seed("saved_looks", "wire-2025", bytes([0]) + struct.pack("<i", 1) + struct.pack("<i", 0) * 3)
seed("saved_looks", "wire-2024", bytes([1]) + struct.pack("<i", 2) + look)
seed("saved_looks", "json-2025", bytes([2]) + b'{"genre":1,"blendshapeIDs":[1,2],"accessoryIDs":[3],"chromaIDs":[0],'
     b'"colors":[{"type":1,"color":{"r":1,"g":0.5,"b":0,"a":1}}],"titleID":4}')
seed("saved_looks", "json-2024", bytes([3]) + b'{"name":"Ada","genre":0,"blendshapes":[1],"chromasIndexes":[0],'
     b'"personalizationsIndexes":[2],"animationsIndexes":[1],"titleId":3}')

# The published song lists that come with the app.
for path in sorted((root / "content/Common/SKUSongs").glob("*.json")):
    seed("song_list", path.stem, path.read_bytes())

# A preferences file as the app writes it.
seed("preferences", "written", b'{\n  "Calibration": {"float": "0.12"},\n  "Language": {"string": "fr"}\n}\n')

# SDK replies: the selector and the bytes of a small message.
seed("sdk_replies", "empty", b"\0")
seed("sdk_replies", "fields", b"\2\x0a\x04\x0a\x02id\x10\x01")


def test_cases(*paths):
    """The texts of the ordinary tests' cases: each C++ raw string literal (adjacent ones joined), and the text
    between single quotes inside one, which is how a test hands a stand-in a reply to send."""
    texts = []
    for path in paths:
        source = (root / "tests" / path).read_text()
        joined = re.sub(r'\)"\s*R"\(', "", source)
        for literal in re.findall(r'R"\((.*?)\)"', joined, re.S):
            texts.append(literal)
            texts.extend(re.findall(r"'([^']*)'", literal))
    return texts


def json_cases(*paths):
    """The cases that are whole JSON documents."""
    cases = []
    for text in test_cases(*paths):
        try:
            json.loads(text)
        except ValueError:
            continue
        cases.append(text.encode())
    return cases


def seed_all(target, prefix, cases, selectors=(None,)):
    for number, case in enumerate(cases):
        for selector in selectors:
            head = b"" if selector is None else bytes([selector])
            seed(target, f"{prefix}-{number}-{selector}", head + case)


# The save files in each form (the first byte picks it): the JSON of the save's own tests, in JSON and in the
# other forms' byte, and a save as the app writes it.
written = ('{\n\t"FileRevision":\n\t{\n\t\t"Rev":0, \n\t\t"Value":1\n\t}, \n'
           '\t"Count":\n\t{\n\t\t"Rev":0, \n\t\t"Value":5\n\t}\n}').encode()
save_cases = [written] + [b'{"FileRevision":{"Rev":0, "Value":1}, ' + members + b"}" for members in [
    b'"Old":{"Rev":0, "Value":1}, "Count":{"Rev":0, "Value":9}, "Volume":{"Rev":1, "Value":80}',
    b'"Name":{"Rev":0, "Value":"Zo\\u00e9"}, "Looks":{"Rev":1, "Value":{"Hair":4}}, "Shown":{"Rev":0, "Value":true}']]
save_cases += json_cases("framework/saves/SaveFileTests.cpp")
seed_all("save_files", "test", save_cases, selectors=range(6))

# The device's identity as the app writes it, and as a person might leave it.
seed("device_identity", "written", "0123456789abcdef0123456789abcdef")
seed("device_identity", "braced", "{01234567-89ab-cdef-0123-456789abcdef}\n")
seed("device_identity", "marked", "\ufeff0123456789abcdef0123456789abcdef\n")

# The server configuration: the configuration host's document, and what its tests serve.
environment = {"titleId": "T2025", "cdnPrivateAddress": "https://127.0.0.1:47443/private",
               "cdnPublicAddress": "https://127.0.0.1:47443/public", "customFuncsGeneratePlaystreamEvents": False}
for versions in (["0.9", "1.0"], ["1.0", "2.1", "2.1.5"], ["x.1"], []):
    document = {"env": [dict(environment, version=version) for version in versions]}
    seed("server_config", "versions-" + "-".join(versions), json.dumps(document))

# The design sheets' online source: the sheets that come with the app as one reply, and its tests' replies.
sheets = {}
for path in sorted((root / "content/Common/RapidSheetData").glob("*.sheet")):
    sheets[path.stem] = yaml.safe_load(path.read_text()) or []
seed("design_sheets", "content", json.dumps(sheets))
seed("design_sheets", "row", json.dumps({"Settings": [{"Name": "a", "Volume": 0.5, "Count": 3, "Enabled": True,
                                                       "Region": "German", "Contexts": ["Game", "Debug"],
                                                       "Ints": [255, 0, 10], "Floats": [0.5, 1.5]}]}))
seed_all("design_sheets", "test", json_cases("framework/sheets/SheetTests.cpp"))

# Push messages: what the push tests have the service send.
seed_all("push_messages", "test", json_cases("online/push/PushTopicsTest.cpp"))
seed("push_messages", "whole", json.dumps([{"from": "news", "notification": {"title": "New", "body": "Songs"},
                                            "link": "app://store", "data": [["topic", "News"]]}, {}]))

# The content server's configurations, each in both editions (the first byte picks file and edition).
config_cases = json_cases("game/seasons/SeasonsTest.cpp", "game/seasons/HappyHoursTest.cpp",
                          "game/seasons/PlanningTest.cpp", "game/seasons/PlanningRetrieverTest.cpp")
config_cases.append(json.dumps({"LOADING_DURATION": 5, "INGAME_START_DELAY": 3, "PODIUM_DURATION": 10,
                                "REWARDS_DURATION": 8, "WAITING_DURATION": 20,
                                "SONG_SELECTION_HISTORY_SIZE": 4}).encode())
# Identifiers at either end of their range, in a SKU of each edition.
for sku in ("Base", "Sub"):
    config_cases.append(json.dumps({"Skus": [{"SkuName": sku, "Seasons": [
        {"Id": identifier, "StartDate": "01/09/2025 00:00:00", "DurationDays": 30, "MasteryId": identifier}
        for identifier in (2147483647, -2147483648, -2147483630)]}]}).encode())
seed_all("content_configs", "test", config_cases, selectors=range(8))


def png(width, height, colour_type, rows):
    """A PNG of the given colour type whose rows are the bytes given, each after its filter byte."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    pixels = b"".join(bytes([filter_type]) + row for filter_type, row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels)) + chunk(b"IEND", b"")


# Pictures: a few small PNGs of each colour type and filter, and the avatar textures that the build made.
seed("pictures", "rgba", png(2, 2, 6, [(0, b"\xff\0\0\xff\0\xff\0\x80"), (2, b"\0\0\xff\xff\xff\xff\xff\0")]))
seed("pictures", "grey", png(3, 1, 0, [(1, b"\x10\x20\x30")]))
seed("pictures", "rgb", png(1, 2, 2, [(3, b"\x01\x02\x03"), (4, b"\x04\x05\x06")]))
# One pixel whose data unpack to 64 MB, in a file of some 64 KB.
seed("pictures", "unpacks-past-its-rows", png(1, 1, 6, [(0, bytes(64 << 20))]))
for path in sorted(root.glob("build/*/content/Avatar/Textures/*.png"))[:20]:
    if path.stat().st_size < 8192:
        seed("pictures", path.stem, path.read_bytes())
