// window_probe: the window tests' eyes. It reads commands on its standard input, one a line, and
// answers each with one line on its standard output, so that a script keeps it running beside the
// game and asks it many times a second without starting a program per look. A picture is taken
// from the X server with one request, written to a file and kept in memory under that file's name;
// the questions about it are answered from memory (a picture named by another file is read once).
//
//   grab WINDOW FILE          the window's picture, written to FILE (binary PPM): "W H"
//   pixel FILE X Y            the picture's colour there: "R G B" (0..255)
//   differ FILE REF GEOMETRY  how many pixels inside GEOMETRY (WxH+X+Y) differ noticeably (by
//                             more than 8% of the full range, as the channels' root mean square)
//                             between the two pictures: "N"
//   mean FILE GEOMETRY        the mean colour inside GEOMETRY: "R G B" (0..255, rounded down)
//   count FILE GEOMETRY KIND  how many pixels inside GEOMETRY are of a kind: "N"; the kinds are
//                             light (brighter than 85% as grey: snowflakes, raindrops),
//                             brownish (red over green over blue, neither dark nor pale: stains),
//                             blue (a strong pure blue: a tinted coat) and red (a clear red)
//   copy FILE OUT             the picture written to OUT (binary PPM), and known by that name
//                             from now on, whatever OUT held before: "ok"
//   png FILE OUT              the picture written to OUT as a PNG: "ok"
//
// Pictures are binary PPM files with 255 as their largest value, as grab and ImageMagick write
// them. A command that cannot be done answers "error: " and why, and the probe goes on: a window
// may close between two looks.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <png.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // three bytes a pixel, rows top to bottom
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

bool g_xError = false;
int OnXError(Display*, XErrorEvent*) {
  g_xError = true;
  return 0;
}

int ChannelShift(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// The picture comes through memory shared with the X server where it offers that (Xvfb does): read
// through the X connection, a picture of the window took longer than drawing it.
class SharedImage {
 public:
  ~SharedImage() { Release(); }
  // An image of the window's size in shared memory, made again when the size changes; null where
  // the server shares no memory.
  XImage* For(Display* display, const XWindowAttributes& attributes) {
    if (m_image && m_image->width == attributes.width && m_image->height == attributes.height) return m_image;
    Release();
    if (m_unavailable || !XShmQueryExtension(display)) {
      m_unavailable = true;
      return nullptr;
    }
    m_display = display;
    m_image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
                              &m_info, static_cast<unsigned>(attributes.width), static_cast<unsigned>(attributes.height));
    if (!m_image) return Unavailable();
    m_info.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(m_image->bytes_per_line) * m_image->height, IPC_CREAT | 0600);
    if (m_info.shmid < 0) return Unavailable();
    m_info.shmaddr = m_image->data = static_cast<char*>(shmat(m_info.shmid, nullptr, 0));
    m_info.readOnly = False;
    g_xError = false;
    const bool attached = m_info.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &m_info);
    XSync(display, False);
    // Marked for removal at once: it goes when both sides have let go, however the probe ends.
    shmctl(m_info.shmid, IPC_RMID, nullptr);
    if (!attached || g_xError) return Unavailable();
    m_attached = true;
    return m_image;
  }

 private:
  XImage* Unavailable() {
    Release();
    m_unavailable = true;
    return nullptr;
  }
  void Release() {
    if (m_attached) {
      XShmDetach(m_display, &m_info);
      XSync(m_display, False);
      m_attached = false;
    }
    if (m_image) {
      if (m_image->data && m_image->data != reinterpret_cast<char*>(-1)) shmdt(m_image->data);
      m_image->data = nullptr;
      XDestroyImage(m_image);
      m_image = nullptr;
    }
  }
  Display* m_display = nullptr;
  XImage* m_image = nullptr;
  XShmSegmentInfo m_info{};
  bool m_attached = false;
  bool m_unavailable = false;
};

void Convert(const XImage* image, Picture* out) {
  const int red = ChannelShift(image->red_mask), green = ChannelShift(image->green_mask),
            blue = ChannelShift(image->blue_mask);
  out->width = image->width;
  out->height = image->height;
  out->rgb.resize(static_cast<size_t>(image->width) * image->height * 3);
  unsigned char* to = out->rgb.data();
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int y = 0; y < image->height; ++y) {
    const unsigned char* row = reinterpret_cast<const unsigned char*>(image->data) + static_cast<size_t>(y) * image->bytes_per_line;
    for (int x = 0; x < image->width; ++x) {
      // Xvfb's 24-bit screen keeps a pixel in four bytes, lowest first: read them in place.
      const unsigned long pixel = direct ? (unsigned long)row[4 * x] | (unsigned long)row[4 * x + 1] << 8 |
                                               (unsigned long)row[4 * x + 2] << 16 | (unsigned long)row[4 * x + 3] << 24
                                         : XGetPixel(const_cast<XImage*>(image), x, y);
      *to++ = static_cast<unsigned char>((pixel & image->red_mask) >> red);
      *to++ = static_cast<unsigned char>((pixel & image->green_mask) >> green);
      *to++ = static_cast<unsigned char>((pixel & image->blue_mask) >> blue);
    }
  }
}

bool Grab(Display* display, SharedImage* shared, Window window, Picture* out, std::string* why) {
  g_xError = false;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || g_xError) {
    *why = "no such window";
    return false;
  }
  if (XImage* image = shared->For(display, attributes)) {
    const bool read = XShmGetImage(display, window, image, 0, 0, AllPlanes);
    XSync(display, False);
    if (!read || g_xError) {
      *why = "the window's picture could not be read";
      return false;
    }
    Convert(image, out);
    return true;
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  XSync(display, False);
  if (!image || g_xError) {
    if (image) XDestroyImage(image);
    *why = "the window's picture could not be read";
    return false;
  }
  Convert(image, out);
  XDestroyImage(image);
  return true;
}

bool WritePpm(const Picture& picture, const std::string& path) {
  // Written beside and renamed, so that a reader never sees half a picture.
  const std::string temporary = path + ".part";
  FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", picture.width, picture.height);
  const bool written = std::fwrite(picture.rgb.data(), 1, picture.rgb.size(), file) == picture.rgb.size();
  return std::fclose(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool ReadPpm(const std::string& path, Picture* out) {
  std::ifstream file(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  if (!(file >> magic >> width >> height >> maximum) || magic != "P6" || maximum != 255 || width <= 0 ||
      height <= 0) {
    return false;
  }
  file.get();  // the one blank after the header
  out->width = width;
  out->height = height;
  out->rgb.resize(static_cast<size_t>(width) * height * 3);
  return static_cast<bool>(file.read(reinterpret_cast<char*>(out->rgb.data()), static_cast<std::streamsize>(out->rgb.size())));
}

bool WritePng(const Picture& picture, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  // The screenshots are for a person to look at: quick to write matters more than small.
  png_set_compression_level(png, 1);
  png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) png_write_row(png, const_cast<png_bytep>(picture.At(0, y)));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

// WxH+X+Y, clipped to both pictures.
bool ParseGeometry(const std::string& text, int* w, int* h, int* x, int* y) {
  return std::sscanf(text.c_str(), "%dx%d+%d+%d", w, h, x, y) == 4 && *w > 0 && *h > 0 && *x >= 0 && *y >= 0;
}

long Differing(const Picture& a, const Picture& b, int w, int h, int x0, int y0) {
  const int right = std::min({x0 + w, a.width, b.width});
  const int bottom = std::min({y0 + h, a.height, b.height});
  // 8% of 255 as the root mean square of the three channels' differences.
  const long limit = 3L * 204 * 204 / 100;  // 3 * (0.08 * 255)^2, rounded
  long count = 0;
  for (int y = y0; y < bottom; ++y) {
    for (int x = x0; x < right; ++x) {
      const unsigned char* p = a.At(x, y);
      const unsigned char* q = b.At(x, y);
      long sum = 0;
      for (int c = 0; c < 3; ++c) {
        const long d = static_cast<long>(p[c]) - q[c];
        sum += d * d;
      }
      if (sum > limit) ++count;
    }
  }
  return count;
}

// The box inside the picture, or false when none of it is.
bool Clip(const Picture& picture, const std::string& geometry, int* x0, int* y0, int* right, int* bottom) {
  int w = 0, h = 0;
  if (!ParseGeometry(geometry, &w, &h, x0, y0)) return false;
  *right = std::min(*x0 + w, picture.width);
  *bottom = std::min(*y0 + h, picture.height);
  return *x0 < *right && *y0 < *bottom;
}

bool OfKind(const std::string& kind, const unsigned char* p) {
  const double r = p[0] / 255.0, g = p[1] / 255.0, b = p[2] / 255.0;
  if (kind == "light") return 0.2126 * r + 0.7152 * g + 0.0722 * b > 0.85;
  if (kind == "blue") return p[0] < 50 && p[1] < 50 && p[2] > 120;
  if (kind == "red") return r > 0.4 && g < 0.25 && b < 0.25;
  return r > g * 1.15 && g > b * 1.05 && r > 0.25 && r < 0.8;  // brownish
}

const char* const kKinds[] = {"light", "brownish", "blue", "red"};

// The last few pictures, by the files they were written to or read from: a script asks several
// questions of one picture and compares it with one or two kept earlier.
class Pictures {
 public:
  void Put(const std::string& path, Picture picture) {
    for (auto& entry : m_entries) {
      if (entry.first == path) {
        entry.second = std::move(picture);
        return;
      }
    }
    if (m_entries.size() >= 6) m_entries.erase(m_entries.begin());
    m_entries.emplace_back(path, std::move(picture));
  }
  const Picture* Get(const std::string& path) {
    for (const auto& entry : m_entries) {
      if (entry.first == path) return &entry.second;
    }
    Picture read;
    if (!ReadPpm(path, &read)) return nullptr;
    Put(path, std::move(read));
    return &m_entries.back().second;
  }

 private:
  std::vector<std::pair<std::string, Picture>> m_entries;
};

std::string Answer(Display* display, SharedImage* shared, Pictures* pictures, const std::string& line) {
  std::istringstream in(line);
  std::string command, path;
  in >> command >> path;
  if (command == "grab") {
    // The window first, in decimal as xdotool gives it; then the file.
    unsigned long window = std::strtoul(path.c_str(), nullptr, 10);
    std::string why;
    Picture picture;
    in >> path;
    if (!Grab(display, shared, static_cast<Window>(window), &picture, &why)) return "error: " + why;
    if (!WritePpm(picture, path)) return "error: cannot write " + path;
    const std::string size = std::to_string(picture.width) + " " + std::to_string(picture.height);
    pictures->Put(path, std::move(picture));
    return size;
  }
  const Picture* picture = pictures->Get(path);
  if (!picture) return "error: no PPM picture in " + path;
  if (command == "pixel") {
    int x = -1, y = -1;
    in >> x >> y;
    if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) return "error: outside the picture";
    const unsigned char* p = picture->At(x, y);
    return std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]);
  }
  if (command == "differ") {
    std::string reference, geometry;
    in >> reference >> geometry;
    int w = 0, h = 0, x = 0, y = 0;
    if (!ParseGeometry(geometry, &w, &h, &x, &y)) return "error: not a geometry: " + geometry;
    const Picture kept = *picture;  // the reference may push it out of the cache
    const Picture* other = pictures->Get(reference);
    if (!other) return "error: no PPM picture in " + reference;
    return std::to_string(Differing(kept, *other, w, h, x, y));
  }
  if (command == "mean" || command == "count") {
    std::string geometry, kind;
    in >> geometry >> kind;
    int x0 = 0, y0 = 0, right = 0, bottom = 0;
    if (!Clip(*picture, geometry, &x0, &y0, &right, &bottom)) return "error: not a box of the picture: " + geometry;
    if (command == "count" && std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds))
      return "error: no such kind: " + kind;
    long sums[3] = {0, 0, 0}, count = 0;
    for (int y = y0; y < bottom; ++y) {
      for (int x = x0; x < right; ++x) {
        const unsigned char* p = picture->At(x, y);
        for (int c = 0; c < 3; ++c) sums[c] += p[c];
        if (command == "count" && OfKind(kind, p)) ++count;
      }
    }
    if (command == "count") return std::to_string(count);
    const long n = static_cast<long>(right - x0) * (bottom - y0);
    return std::to_string(sums[0] / n) + " " + std::to_string(sums[1] / n) + " " + std::to_string(sums[2] / n);
  }
  if (command == "copy") {
    std::string out;
    in >> out;
    Picture copy = *picture;
    if (!WritePpm(copy, out)) return "error: cannot write " + out;
    pictures->Put(out, std::move(copy));
    return "ok";
  }
  if (command == "png") {
    std::string out;
    in >> out;
    return WritePng(*picture, out) ? "ok" : "error: cannot write " + out;
  }
  return "error: unknown command " + command;
}

}  // namespace

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_probe: no X display\n");
    return 1;
  }
  XSetErrorHandler(OnXError);
  Pictures pictures;
  std::string line;
  {
    SharedImage shared;
    while (std::getline(std::cin, line)) {
      if (line.empty()) continue;
      std::cout << Answer(display, &shared, &pictures, line) << std::endl;
    }
  }
  XCloseDisplay(display);
  return 0;
}
