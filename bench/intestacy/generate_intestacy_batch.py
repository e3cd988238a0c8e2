#!/usr/bin/env python3
"""Writes a batch of survivors documents, one per line, for timing `corvane intestacy --jsonl`.

Each matter is a typical family of about 2 KB: a spouse, a child of the spouse, a child of
another relationship, and a predeceased child with two grandchildren; estates and dates vary.

    python3 bench/intestacy/generate_intestacy_batch.py 10000 > /tmp/matters.jsonl
    time build/src/cli/corvane intestacy --jsonl /tmp/matters.jsonl --now 2025-06-30 > /dev/null
"""

import json
import random
import sys
import uuid


def matter(rng: random.Random) -> dict:
    def pid():
        return {"raw": str(uuid.UUID(int=rng.getrandbits(128), version=4))}

    qualifying = {"survivedThirtyDays": True, "disclaimed": False}
    spouse = pid()
    year = rng.randint(2015, 2024)
    return {
        "deathDate": f"{year}-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}T00:00:00+10:00",
        "netIntestateEstate": f"{rng.randint(300_000, 4_000_000)}.{rng.randint(0, 99):02d}",
        "personalEffects": {"includedInDistribution": True, "estimatedValue": f"{rng.randint(0, 60_000)}.00",
                            "description": "Household furniture, personal jewellery and one motor vehicle"},
        "interjurisdictionalOffsets": [{"jurisdiction": "Queensland", "amountPaid": "15000.00", "renounced": False}],
        "spouses": [{"id": spouse, "kind": "married", "status": qualifying}],
        "issue": [
            {"alive": {"id": pid(), "otherParent": {"survivingSpouse": {"_0": spouse}}, "status": qualifying}},
            {"alive": {"id": pid(), "otherParent": {"other": {"label": "Former partner"}}, "status": qualifying}},
            {"predeceased": {"originalID": pid(), "otherParent": {"other": {"label": "Former partner"}},
                             "descendants": [
                                 {"alive": {"id": pid(), "otherParent": {"other": {"label": "Daughter-in-law"}},
                                            "status": qualifying}},
                                 {"alive": {"id": pid(), "otherParent": {"other": {"label": "Daughter-in-law"}},
                                            "status": qualifying}}]}},
        ],
        "parents": {"mother": {"person": {"id": pid(), "displayName": "Margaret Walsh"}, "status": qualifying}},
        "siblings": [{"alive": {"id": pid(), "otherParent": {"other": {}}, "status": qualifying}}],
        "grandparents": {},
        "auntsUncles": [],
        "indigenousDistribution": "none",
        "commorientes": {"uncertainSurvivors": [], "uncertainOrderPairs": []},
        "multipleSpousePreconditionsMet": False,
    }


def main() -> None:
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10_000
    rng = random.Random(20250630)
    out = sys.stdout
    for _ in range(count):
        out.write(json.dumps(matter(rng), separators=(", ", ": ")))
        out.write("\n")


if __name__ == "__main__":
    main()
