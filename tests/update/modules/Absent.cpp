// A library that a module needs and the app lacks.

extern "C" int velko_test_absent() { return 1; }
