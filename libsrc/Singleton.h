#pragma once
// The one object of a class that a getter such as SIM_GetWeather() hands out, made at the getter's
// first call. The two forms differ only in how the object ends:
// - StaticInstance: a function-local static, destroyed at exit in the reverse order of making, with
//   the program's other statics.
// - LastingInstance: made on the heap and never destroyed, for an object that code running at exit
//   (another static's destructor, an exit handler, a process still in a list) may yet reach.

template <class T>
T* StaticInstance() {
  static T instance;
  return &instance;
}

template <class T>
T* LastingInstance() {
  static T* const instance = new T();
  return instance;
}
