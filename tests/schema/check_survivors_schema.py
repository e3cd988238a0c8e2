"""Checks the survivors JSON Schema against the documents the program reads.

Usage: check_survivors_schema.py SCHEMA CORVANE SOURCE_ROOT

- the schema is a valid draft 2020-12 schema;
- every example and every test fixture passes it, and so does a document that fills every
  optional field;
- each broken document of the table below fails it, and corvane refuses the same document as
  undecodable (exit status 2): the schema says no more and no less than the reader.
"""

import copy
import glob
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

schema_path, corvane, root = sys.argv[1:4]
with open(schema_path, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft202012Validator.check_schema(schema)
validator = jsonschema.Draft202012Validator(schema)
failures = []


def decode_status(document):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False, encoding="utf-8") as f:
        json.dump(document, f)
        path = f.name
    try:
        run = subprocess.run([corvane, "intestacy", path, "--now", "2025-06-30"], capture_output=True, text=True)
        return run.returncode, run.stderr
    finally:
        os.unlink(path)


documents = sorted(glob.glob(os.path.join(root, "examples", "*.json")) +
                   glob.glob(os.path.join(root, "tests", "fixtures", "intestacy", "*", "survivors.json")))
if len(documents) < 10:
    failures.append(f"only {len(documents)} documents found under {root}")
for path in documents:
    with open(path, encoding="utf-8") as f:
        document = json.load(f)
    for error in validator.iter_errors(document):
        failures.append(f"{os.path.relpath(path, root)}: {error.json_path}: {error.message}")

with open(os.path.join(root, "examples", "spouse-and-child-of-another-relationship.json"), encoding="utf-8") as f:
    base = json.load(f)

uuid = {"raw": "6f1c2b7e-8d4a-4c3e-9b1a-2d5e7f901234"}
status = {"survivedThirtyDays": True, "disclaimed": False}
full = copy.deepcopy(base)
full["personalEffects"] = {"includedInDistribution": True, "estimatedValue": "1500.50", "description": "Car"}
full["interjurisdictionalOffsets"] = [{"jurisdiction": "Victoria", "amountPaid": "1000", "renounced": False}]
full["spouses"][0]["kind"] = "deFacto"
full["spouses"][0]["deFactoCircumstances"] = {"liveTogetherAsCouple": True, "twoYearsOrChildShortcutMet": True,
                                              "circumstancesNotes": "Since 2015"}
full["parents"] = {"mother": {"person": {"id": uuid, "displayName": "Mum", "notes": None}, "status": status},
                   "father": None}
full["grandparents"] = {"maternalGrandmother": {"person": {"id": uuid, "displayName": "Nan"}, "status": status}}
full["siblings"] = [{"stillborn": {}},
                    {"posthumous": {"id": uuid, "otherParent": {"other": {"label": "x"}}, "status": status}},
                    {"predeceased": {"originalID": uuid, "otherParent": {"other": {}}, "descendants": [
                        {"alive": {"id": uuid, "otherParent": {"survivingSpouse": {"_0": uuid}}, "status": status}}]}}]
full["auntsUncles"] = [{"person": {"id": uuid, "displayName": "Aunt"}, "alive": False, "status": status,
                        "firstCousins": [{"person": {"id": uuid, "displayName": "Cousin"}, "status": status}]}]
full["commorientes"] = {"uncertainSurvivors": [uuid],
                        "uncertainOrderPairs": [{"personA": uuid, "personB": uuid, "noteForPDF": "Car accident"}]}
full["deathDate"] = "2023-06-15"
full["someFutureKey"] = {"ignored": True}
full["matterReference"] = "SMITH-2024-017"
full["people"] = [{"id": uuid, "displayName": "Sam Citizen"}, {"id": uuid, "displayName": "", "notes": None}]
for error in validator.iter_errors(full):
    failures.append(f"every optional field: {error.json_path}: {error.message}")
code, err = decode_status(full)
if code == 2:
    failures.append(f"every optional field: corvane could not read it: {err.strip()}")


def broken(edit):
    document = copy.deepcopy(base)
    edit(document)
    return document


cases = {
    "a required key missing": broken(lambda d: d.pop("siblings")),
    "money as a JSON number": broken(lambda d: d.update(netIntestateEstate=850000)),
    "money with a thousands separator": broken(lambda d: d.update(netIntestateEstate="850,000")),
    "an unknown indigenous status": broken(lambda d: d.update(indigenousDistribution="pending")),
    "a spouse kind in the wrong case": broken(lambda d: d["spouses"][0].update(kind="defacto")),
    "an issue line with two cases": broken(lambda d: d["issue"][0].update(stillborn={})),
    "an issue line with an unknown case": broken(lambda d: d["issue"].append({"adopted": {}})),
    "a person id that is a bare string": broken(lambda d: d["spouses"][0].update(id=uuid["raw"])),
    "a person id that is not a UUID": broken(lambda d: d["spouses"][0].update(id={"raw": "not-a-uuid"})),
    "a date in another form": broken(lambda d: d.update(deathDate="15/06/2023")),
    "a date-time without seconds": broken(lambda d: d.update(deathDate="2023-06-15T10:00Z")),
    "a status without disclaimed": broken(lambda d: d["spouses"][0]["status"].pop("disclaimed")),
    "an other parent with no case": broken(lambda d: d["issue"][0][next(iter(d["issue"][0]))].update(otherParent={})),
    "a flag given as text": broken(lambda d: d.update(multipleSpousePreconditionsMet="false")),
    "a matter reference that is not text": broken(lambda d: d.update(matterReference=17)),
    "a person without a name": broken(lambda d: d.update(people=[{"id": uuid}])),
    "people given as one object": broken(lambda d: d.update(people={"id": uuid, "displayName": "Sam"})),
}
for name, document in cases.items():
    if validator.is_valid(document):
        failures.append(f"{name}: the schema accepts it")
    code, err = decode_status(document)
    if code != 2:
        failures.append(f"{name}: corvane exited {code}, not 2 (undecodable): {err.strip()}")

# The annotated example of the format page, its comments removed, is the example file it names.
with open(os.path.join(root, "docs", "survivors-format.md"), encoding="utf-8") as f:
    page = f.read()
block = page.split("```jsonc\n", 1)[1].split("```", 1)[0]
annotated = json.loads("\n".join(line.split("  //")[0] if "  //" in line else line
                                  for line in block.splitlines() if not line.strip().startswith("//")))
if annotated != base:
    failures.append("docs/survivors-format.md: the annotated example differs from its example file")

for failure in failures:
    print(failure)
print(f"{len(documents)} documents, 1 full document and {len(cases)} broken documents checked; "
      f"{len(failures)} failures")
sys.exit(1 if failures else 0)
