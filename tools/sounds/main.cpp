// Synthesises every sound of the program as 16-bit mono WAV files:
//   - the bundle's interface sounds and the built-in ringing (Sonnerie, Bop, Bouton, Tick3, Tick,
//     TicTac) into the Resources folder;
//   - the alarm sounds installed for the user (Bell, Chime, Digital, Marimba, Harp) into the Sounds
//     folder.
//
//   tocsinet-sounds <resources folder> <sounds folder>
//
// Everything is computed from fixed seeds, so every build writes the same samples. Each file starts
// and ends on silence, so a sound played in a loop never clicks at the seam.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// Deterministic noise.
class Random {
public:
  explicit Random(uint32_t seed) : state_(seed ? seed : 1) {}
  double uniform() { // [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) / double(1u << 24);
  }
  double bipolar() { return uniform() * 2 - 1; }

private:
  uint32_t state_;
};

Buffer silence(double seconds) { return Buffer(size_t(std::lround(seconds * kRate)), 0.0); }

// One vibrating mode of a struck object: its frequency, its loudness and the seconds it takes to
// fade by 60 dB.
struct Mode {
  double freq;
  double amp;
  double t60;
};

// Adds the ringing of the modes struck at time t (seconds). Each mode starts at zero and swings from
// there, so a strike never clicks; attack rounds the very start (seconds).
void strike(Buffer &out, double t, const std::vector<Mode> &modes, double velocity, double attack = 0.0005) {
  const size_t start = size_t(std::lround(t * kRate));
  for (const Mode &m : modes) {
    const double k = 6.907755 / (m.t60 * kRate); // ln(1000) per t60
    const double w = 2 * kPi * m.freq / kRate;
    const size_t len = size_t(std::min<double>(m.t60 * 1.3 * kRate, double(out.size() - std::min(out.size(), start))));
    const size_t attackLen = size_t(std::max(1.0, attack * kRate));
    for (size_t i = 0; i < len; ++i) {
      double env = m.amp * velocity * std::exp(-k * double(i));
      if (i < attackLen)
        env *= 0.5 - 0.5 * std::cos(kPi * double(i) / double(attackLen));
      out[start + i] += env * std::sin(w * double(i));
    }
  }
}

// A short burst of filtered noise: the contact of a hammer, a mallet or a pallet.
void noiseBurst(Buffer &out, double t, double seconds, double amp, double lowpass, double highpass, Random &rnd) {
  const size_t start = size_t(std::lround(t * kRate));
  const size_t len = size_t(seconds * kRate);
  const double a = 1 - std::exp(-2 * kPi * lowpass / kRate);
  const double b = std::exp(-2 * kPi * highpass / kRate);
  double lp = 0, hpIn = 0, hpOut = 0;
  for (size_t i = 0; i < len && start + i < out.size(); ++i) {
    lp += a * (rnd.bipolar() - lp);
    hpOut = b * (hpOut + lp - hpIn);
    hpIn = lp;
    double env = std::exp(-5.0 * double(i) / double(len)) * std::sin(kPi * std::min(1.0, double(i) / 12.0) / 2);
    out[start + i] += amp * env * hpOut;
  }
}

// A plain tone with a raised-cosine rise and fall: clean beeps.
void tone(Buffer &out, double t, double seconds, const std::vector<std::pair<double, double>> &partials, double amp,
          double rise = 0.004, double fall = 0.02) {
  const size_t start = size_t(std::lround(t * kRate));
  const size_t len = size_t(std::lround(seconds * kRate));
  const size_t r = size_t(rise * kRate), f = size_t(fall * kRate);
  for (size_t i = 0; i < len && start + i < out.size(); ++i) {
    double env = 1;
    if (i < r)
      env = 0.5 - 0.5 * std::cos(kPi * double(i) / double(r));
    else if (i + f > len)
      env = 0.5 - 0.5 * std::cos(kPi * double(len - i) / double(f));
    double s = 0;
    for (const auto &[freq, a] : partials)
      s += a * std::sin(2 * kPi * freq * double(i) / kRate);
    out[start + i] += amp * env * s;
  }
}

// A plucked string (Karplus-Strong): a delay line of one period with a two-point average as the
// string's loss and an all-pass filter for the fraction of a sample that keeps the tuning exact.
void pluck(Buffer &out, double t, double freq, double amp, double t60, Random &rnd) {
  const size_t start = size_t(std::lround(t * kRate));
  const double period = kRate / freq;
  const size_t n = size_t(std::floor(period - 0.5));
  const double frac = period - 0.5 - double(n);
  const double c = (1 - frac) / (1 + frac);
  std::vector<double> line(n);
  double prev = 0;
  for (double &v : line) { // a softened burst: a finger rather than a plectrum
    prev = 0.5 * prev + 0.5 * rnd.bipolar();
    v = prev;
  }
  // Loss per round trip so that the note fades by 60 dB in t60 seconds.
  const double loss = std::pow(10.0, -3.0 / (t60 * freq));
  const size_t len = std::min(out.size() - std::min(out.size(), start), size_t(t60 * 1.2 * kRate));
  size_t idx = 0;
  double lastX = 0, apIn = 0, apOut = 0;
  for (size_t i = 0; i < len; ++i) {
    const double x = line[idx];
    const double avg = 0.5 * (x + lastX);
    lastX = x;
    const double ap = c * avg + apIn - c * apOut;
    apIn = avg;
    apOut = ap;
    line[idx] = loss * ap;
    idx = (idx + 1) % n;
    const double env = i < 60 ? 0.5 - 0.5 * std::cos(kPi * double(i) / 60) : 1.0;
    out[start + i] += amp * env * x;
  }
}

void lowpass(Buffer &b, double cutoff) {
  const double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
  double y = 0;
  for (double &v : b) {
    y += a * (v - y);
    v = y;
  }
}

// Scales to the given peak and makes the first and last milliseconds fade to exact silence.
void finish(Buffer &b, double peak, double edge = 0.002) {
  double max = 0;
  for (double v : b)
    max = std::max(max, std::abs(v));
  if (max > 0)
    for (double &v : b)
      v *= peak / max;
  const size_t e = std::min(b.size() / 2, size_t(edge * kRate));
  for (size_t i = 0; i < e; ++i) {
    double g = 0.5 - 0.5 * std::cos(kPi * double(i) / double(e));
    b[i] *= g;
    b[b.size() - 1 - i] *= g;
  }
  b.front() = 0;
  b.back() = 0;
}

void writeWav(const Buffer &b, const std::string &folder, const std::string &name) {
  std::filesystem::create_directories(folder);
  const std::string path = folder + "/" + name + ".wav";
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&f](uint32_t v) { f.write(reinterpret_cast<const char *>(&v), 4); };
  auto u16 = [&f](uint16_t v) { f.write(reinterpret_cast<const char *>(&v), 2); };
  const uint32_t dataBytes = uint32_t(b.size() * 2);
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1); // PCM
  u16(1); // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (double v : b) {
    auto s = int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
    f.write(reinterpret_cast<const char *>(&s), 2);
  }
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// ------------------------------------------------------------------ the program's own sounds

// The built-in ringing: the hammer of a clockwork alarm beating between two steel bells, in two
// bursts, the way a wind-up alarm clock rings.
Buffer sonnerie() {
  Buffer b = silence(4.3);
  Random rnd(0x50e);
  auto bell = [](double f) {
    return std::vector<Mode>{
        {f, 1.0, 1.6}, {f * 2.32, 0.45, 0.9}, {f * 4.25, 0.2, 0.45}, {f * 6.63, 0.05, 0.25}, {f * 1.004, 0.5, 1.4}};
  };
  const auto left = bell(1760), right = bell(2093);
  for (double burstStart : {0.0, 1.85}) {
    const double rate = 17.5; // strokes a second
    int n = 0;
    for (double t = burstStart + 0.003; t < burstStart + 1.35; t += 1.0 / rate, ++n) {
      double jitter = rnd.bipolar() * 0.002;
      double velocity = (0.22 + 0.05 * rnd.bipolar()) * (n < 3 ? 0.6 + 0.13 * n : 1.0);
      strike(b, t + jitter, n % 2 ? right : left, velocity);
      noiseBurst(b, t + jitter, 0.006, 0.03, 6000, 1500, rnd); // the hammer's tap
    }
  }
  lowpass(b, 9000);
  finish(b, 0.8, 0.02);
  return b;
}

// The beep of the last seconds of a countdown: short, round and clean.
Buffer bop() {
  Buffer b = silence(0.16);
  tone(b, 0.003, 0.13, {{1046.5, 1.0}, {2093.0, 0.18}, {3139.5, 0.05}}, 1.0, 0.004, 0.07);
  finish(b, 0.6);
  return b;
}

// A soft push-button click.
Buffer bouton() {
  Buffer b = silence(0.07);
  Random rnd(0xb0);
  strike(b, 0.003, {{190, 0.8, 0.035}, {410, 0.35, 0.02}}, 1.0, 0.0015);
  strike(b, 0.003, {{2650, 0.35, 0.012}, {4100, 0.15, 0.008}}, 1.0, 0.0003);
  noiseBurst(b, 0.003, 0.004, 0.25, 7000, 1200, rnd);
  finish(b, 0.55);
  return b;
}

// The interface click: crisp and short.
Buffer tick3() {
  Buffer b = silence(0.045);
  Random rnd(0x7c3);
  strike(b, 0.003, {{3200, 0.7, 0.018}, {5300, 0.3, 0.01}, {1250, 0.25, 0.012}}, 1.0, 0.0002);
  noiseBurst(b, 0.003, 0.003, 0.35, 9000, 2500, rnd);
  finish(b, 0.5);
  return b;
}

// The tick of the ruler snapping onto a mark: smaller and quieter still.
Buffer tick() {
  Buffer b = silence(0.03);
  Random rnd(0x71c);
  strike(b, 0.003, {{4400, 0.7, 0.01}, {6900, 0.25, 0.006}, {1700, 0.2, 0.008}}, 1.0, 0.0002);
  noiseBurst(b, 0.003, 0.002, 0.25, 10000, 3000, rnd);
  finish(b, 0.32);
  return b;
}

// A clock's escapement over two seconds: a tick, a lower tock, each a second apart. The loop is
// exactly two seconds and both ends are silent, so it repeats seamlessly.
Buffer ticTac() {
  Buffer b = silence(2.0);
  Random rnd(0x7a7);
  auto escapement = [&](double t, double pitch, double level) {
    strike(b, t, {{2600 * pitch, 0.6, 0.03}, {5100 * pitch, 0.3, 0.018}, {620 * pitch, 0.5, 0.05}}, level, 0.0003);
    strike(b, t + 0.0045, {{2400 * pitch, 0.25, 0.02}, {900 * pitch, 0.2, 0.03}}, level,
           0.0003); // the pallet's rebound
    noiseBurst(b, t, 0.004, 0.3 * level, 8000, 1800, rnd);
  };
  escapement(0.012, 1.0, 1.0);
  escapement(1.012, 0.78, 0.9);
  finish(b, 0.45, 0.004);
  return b;
}

// ------------------------------------------------------------------ alarm sounds for the user

// A bronze hand bell: three slow strikes.
Buffer bellAlarm() {
  Buffer b = silence(5.0);
  Random rnd(0xbe11);
  const double f = 784; // G5
  const std::vector<Mode> modes = {{f * 0.5, 0.35, 3.2}, {f, 1.0, 2.6},        {f * 1.19, 0.45, 1.8},
                                   {f * 1.5, 0.3, 1.5},  {f * 2.0, 0.35, 1.2}, {f * 2.51, 0.15, 0.8},
                                   {f * 3.01, 0.1, 0.5}, {f * 1.003, 0.6, 2.4}};
  for (double t : {0.005, 1.1, 2.2}) {
    strike(b, t, modes, 1.0, 0.001);
    noiseBurst(b, t, 0.01, 0.08, 5000, 800, rnd);
  }
  lowpass(b, 8000);
  finish(b, 0.8, 0.03);
  return b;
}

// A clock tower's chime: two phrases of four notes on tubular bells.
Buffer chimeAlarm() {
  Buffer b = silence(6.6);
  const int notes[] = {76, 72, 74, 67, 67, 74, 76, 72}; // E5 C5 D5 G4, G4 D5 E5 C5
  for (int i = 0; i < 8; ++i) {
    const double f = noteHz(notes[i]);
    const double t = 0.005 + i * 0.62 + (i >= 4 ? 0.45 : 0.0);
    const double len = i == 7 ? 2.8 : 1.9;
    strike(b, t,
           {{f, 1.0, len},
            {f * 2.0, 0.3, len * 0.6},
            {f * 3.0, 0.12, len * 0.4},
            {f * 4.16, 0.06, len * 0.25},
            {f * 1.0025, 0.4, len * 0.9}},
           i == 3 || i == 7 ? 1.0 : 0.85, 0.0015);
  }
  lowpass(b, 7000);
  finish(b, 0.78, 0.04);
  return b;
}

// A digital watch alarm: bursts of four short beeps.
Buffer digitalAlarm() {
  Buffer b = silence(2.4);
  for (int burst = 0; burst < 3; ++burst)
    for (int i = 0; i < 4; ++i) {
      const double t = 0.005 + burst * 0.8 + i * 0.12;
      // A square-ish wave kept to its lowest odd harmonics: bright but not shrill.
      tone(b, t, 0.07, {{2000, 1.0}, {6000, 0.2}, {10000, 0.06}}, 1.0, 0.003, 0.008);
    }
  finish(b, 0.55);
  return b;
}

// A marimba arpeggio, up and down.
Buffer marimbaAlarm() {
  Buffer b = silence(3.4);
  Random rnd(0x3a5);
  const int notes[] = {72, 76, 79, 84, 88, 84, 79, 76, 72, 76, 79, 84};
  for (int i = 0; i < 12; ++i) {
    const double f = noteHz(notes[i]);
    const double t = 0.005 + i * 0.16 + (i >= 8 ? 0.3 : 0.0);
    strike(b, t, {{f, 1.0, 0.55}, {f * 3.93, 0.22, 0.12}, {f * 9.2, 0.05, 0.04}}, i == 11 ? 1.0 : 0.8, 0.002);
    noiseBurst(b, t, 0.004, 0.05, 3000, 300, rnd); // the soft mallet
  }
  finish(b, 0.75, 0.03);
  return b;
}

// A harp playing a rising chord.
Buffer harpAlarm() {
  Buffer b = silence(4.0);
  Random rnd(0x4a7);
  const int notes[] = {57, 61, 64, 69, 73, 76, 81};
  for (int i = 0; i < 7; ++i)
    pluck(b, 0.005 + i * 0.13, noteHz(notes[i]), i == 6 ? 0.8 : 0.6, 2.6, rnd);
  pluck(b, 1.6, noteHz(69), 0.5, 2.2, rnd);
  pluck(b, 1.6, noteHz(76), 0.5, 2.2, rnd);
  pluck(b, 1.6, noteHz(81), 0.55, 2.2, rnd);
  lowpass(b, 6000);
  finish(b, 0.75, 0.05);
  return b;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <resources folder> <sounds folder>\n", argv[0]);
    return 2;
  }
  const std::string res = argv[1], sounds = argv[2];
  writeWav(sonnerie(), res, "Sonnerie");
  writeWav(bop(), res, "Bop");
  writeWav(bouton(), res, "Bouton");
  writeWav(tick3(), res, "Tick3");
  writeWav(tick(), res, "Tick");
  writeWav(ticTac(), res, "TicTac");
  writeWav(bellAlarm(), sounds, "Bell");
  writeWav(chimeAlarm(), sounds, "Chime");
  writeWav(digitalAlarm(), sounds, "Digital");
  writeWav(marimbaAlarm(), sounds, "Marimba");
  writeWav(harpAlarm(), sounds, "Harp");
  return 0;
}
