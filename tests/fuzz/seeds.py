#!/usr/bin/env python3
"""Writes each fuzz target's seeds into CORPUS/<target>/: the project's own content where it has some, and small
stand-ins of what the console, the stage server, the pairing service and the online services send."""
import base64
import json
import pathlib
import struct
import sys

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
