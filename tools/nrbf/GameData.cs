// Writes "gamedata.dat" files with the .NET binary formatter, and reads them back, so that the project's reader and
// writer can be held against a real peer. Each file comes with its listing: a line for each key, in a form that
// tests/sdk/StorageTest.cpp draws too.
//
//   Velko.exe write FOLDER   writes FOLDER/NAME.dat and FOLDER/NAME.txt for each of the forms below, and
//                            FOLDER/refused-NAME.dat for each that the project refuses
//   Velko.exe read FILE...   prints the listing of each file, after a line "# FILE"
//
// The classes mirror the project's map and its entries, and the records and the enumeration of that test.

using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Velko {
[Serializable] public class Map { public object[] entries; }
[Serializable] public class MapEntry { public string key; public object value; }
}

namespace Velko.Base {
[Serializable] public class GameLocalData { public Velko.Map data; }
}

[Serializable] public enum Rank { Low, High }

// The project lists no such enumeration.
[Serializable] public enum Huge : ulong { Most = ulong.MaxValue }

// Declared types, as a .NET program would write them; the project declares every member as an object.
[Serializable]
public class Hero {
    public string name;
    public Rank rank;
    public object scores;
    public object speed;
    public Hero pupil;
    public int level;
}

[Serializable]
public class Pet {
    public object name;
    public object rank;
}

static class GameData {
    static int Main(string[] args) {
        CultureInfo.CurrentCulture = CultureInfo.InvariantCulture;
        if (args.Length == 2 && args[0] == "write") {
            foreach (var form in Forms()) {
                var root = new Velko.Base.GameLocalData { data = ToMap(form.Value) };
                using (var file = File.Create(Path.Combine(args[1], form.Key + ".dat"))) {
                    new BinaryFormatter().Serialize(file, root);
                    // What follows the stream, which a reader of one object never reads.
                    if (form.Key == "stray-bytes") file.Write(new byte[] { 1, 2, 3, 4 }, 0, 4);
                    if (form.Key == "two-streams") new BinaryFormatter().Serialize(file, new Velko.Base.GameLocalData());
                }
                File.WriteAllText(Path.Combine(args[1], form.Key + ".txt"), Listing(root));
            }
            foreach (var form in Refused()) {
                var root = new Velko.Base.GameLocalData { data = ToMap(form.Value) };
                using (var file = File.Create(Path.Combine(args[1], "refused-" + form.Key + ".dat")))
                    new BinaryFormatter().Serialize(file, root);
            }
            return 0;
        }
        if (args.Length >= 2 && args[0] == "read") {
            foreach (string name in args.Skip(1)) {
                using (var file = File.OpenRead(name))
                    Console.Write("# " + name + "\n" + Listing((Velko.Base.GameLocalData)new BinaryFormatter().Deserialize(file)));
            }
            return 0;
        }
        Console.Error.WriteLine("usage: Velko.exe write FOLDER | read FILE...");
        return 2;
    }

    static Velko.Map ToMap(List<KeyValuePair<string, object>> pairs) {
        return new Velko.Map {
            entries = pairs.Select(pair => (object)new Velko.MapEntry { key = pair.Key, value = pair.Value }).ToArray()
        };
    }

    static List<KeyValuePair<string, object>> Pairs(params object[] keysAndValues) {
        var pairs = new List<KeyValuePair<string, object>>();
        for (int i = 0; i < keysAndValues.Length; i += 2)
            pairs.Add(new KeyValuePair<string, object>((string)keysAndValues[i], keysAndValues[i + 1]));
        return pairs;
    }

    static Dictionary<string, List<KeyValuePair<string, object>>> Forms() {
        var ann = new Hero { name = "Ann", rank = Rank.High, scores = new List<object> { 1, 2 }.ToArray(),
                                   speed = 1.5, level = 7,
                                   pupil = new Hero { name = "Bo", scores = new object[0] } };
        string shared = new string('k', 3);
        return new Dictionary<string, List<KeyValuePair<string, object>>> {
            ["empty"] = Pairs(),
            ["scalars"] = Pairs("bool", true, "char", '金', "sbyte", (sbyte)-1, "byte", (byte)2, "short", (short)-3,
                                "ushort", (ushort)4, "int", -5, "uint", 6U, "long", -7L, "ulong", ulong.MaxValue,
                                "float", 0.1F, "double", 0.1, "text", "text", "chinese", "金币 ✓ 😀",
                                "null", null),
            ["dates"] = Pairs("utc", new DateTime(2024, 11, 5, 10, 22, 59, DateTimeKind.Utc).AddTicks(1234567),
                              "local", new DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind.Local),
                              "unspecified", new DateTime(1, 1, 1), "max", DateTime.MaxValue),
            ["empty-texts"] = Pairs("a", "", "b", "", "list", new object[] { "", "x", "" }),
            ["key-is-value"] = Pairs(shared, shared, "again", shared),
            ["null-runs"] = Pairs("few", new object[] { 1, null, null, null, 2 }, "many", new object[300],
                                  "tail", new object[] { "x", null, null }),
            ["string-array"] = Pairs("names", new[] { "a", null, "b", "a", "" }),
            ["primitive-arrays"] = Pairs("bytes", new byte[] { 0, 255 }, "ints", new[] { 1, -2 },
                                         "doubles", new[] { 0.5, -1e300 }, "bools", new[] { true, false },
                                         "chars", new[] { 'a', '金' }, "longs", new[] { long.MinValue },
                                         "empty", new float[0]),
            ["decimal-timespan"] = Pairs("decimal", 1.5M, "negative", -0.000000000000000000000000001M,
                                         "span", TimeSpan.FromMilliseconds(-1500)),
            ["typed-members"] = Pairs("hero", ann),
            ["typed-array"] = Pairs("team", new[] { ann.pupil, null, ann }),
            ["shared-object"] = Pairs("first", ann, "second", ann, "list", ann.scores, "again", ann.scores),
            ["enums"] = Pairs("rank", Rank.High, "ranks", new object[] { Rank.Low, Rank.High }),
            ["null-enum"] = Pairs("pet", new Pet { name = "Rex" }),
            ["nested"] = Pairs("map", ToMap(Pairs("inner", ToMap(Pairs("deep", new object[] { new object[] { 1 } }))))),
            ["unlisted-enum"] = Pairs("huge", Huge.Most, "small", (Huge)3),
            ["stray-bytes"] = Pairs("kept", 1),
            ["two-streams"] = Pairs("first", "of two"),
        };
    }

    // Classes of .NET that the project stores none of.
    static Dictionary<string, List<KeyValuePair<string, object>>> Refused() {
        return new Dictionary<string, List<KeyValuePair<string, object>>> {
            ["dictionary"] = Pairs("dictionary", new Dictionary<string, object> { ["a"] = 1 }),
        };
    }

    // The listing

    static string Listing(Velko.Base.GameLocalData root) {
        var text = new StringBuilder();
        foreach (Velko.MapEntry entry in root.data.entries) text.Append(Quote(entry.key) + " = " + Draw(entry.value) + "\n");
        return text.ToString();
    }

    static string Quote(string text) {
        var quoted = new StringBuilder("\"");
        foreach (char unit in text) {
            if (unit == '"' || unit == '\\') quoted.Append('\\').Append(unit);
            else if (unit < 0x20 || unit > 0x7E) quoted.AppendFormat("\\u{0:X4}", (int)unit);
            else quoted.Append(unit);
        }
        return quoted.Append('"').ToString();
    }

    static string Bits(long bits) { return "0x" + bits.ToString("X16"); }

    // A decimal and a time span have no type of their own in the project: they come back as the nearest double and
    // as the count of ticks.
    static string Draw(object value) {
        if (value == null) return "null";
        if (value is string) return "String " + Quote((string)value);
        if (value is bool) return "Boolean " + ((bool)value ? "True" : "False");
        if (value is char) return "Char " + ((int)(char)value).ToString("X4");
        if (value is float) return "Single 0x" + BitConverter.ToInt32(BitConverter.GetBytes((float)value), 0).ToString("X8");
        if (value is double) return "Double " + Bits(BitConverter.DoubleToInt64Bits((double)value));
        if (value is decimal) return "Double " + Bits(BitConverter.DoubleToInt64Bits((double)(decimal)value));
        if (value is TimeSpan) return "Int64 " + ((TimeSpan)value).Ticks;
        if (value is DateTime) return "DateTime " + ((DateTime)value).Ticks + " " + ((DateTime)value).Kind;
        if (value is byte[]) return "Bytes " + BitConverter.ToString((byte[])value).Replace("-", "");
        var map = value as Velko.Map;
        if (map != null)
            return "{" + string.Join(", ", map.entries.Cast<Velko.MapEntry>().Select(e => Quote(e.key) + ": " + Draw(e.value))) + "}";
        var array = value as Array;
        if (array != null) return "[" + string.Join(", ", array.Cast<object>().Select(Draw)) + "]";
        Type type = value.GetType();
        // One that the project does not list comes back as its number.
        if (type == typeof(Huge)) return (Convert.ToUInt64(value) > long.MaxValue ? "UInt64 " : "Int64 ") + Convert.ToUInt64(value);
        if (type.IsEnum) return type.FullName + " " + Convert.ToInt64(value);
        if (type.IsPrimitive) return type.Name + " " + Convert.ToString(value, CultureInfo.InvariantCulture);
        var members = type.GetFields(BindingFlags.Public | BindingFlags.Instance).Select(f => f.Name + ": " + Draw(f.GetValue(value)));
        return type.FullName + " {" + string.Join(", ", members) + "}";
    }
}
