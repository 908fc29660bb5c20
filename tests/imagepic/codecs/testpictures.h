#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Small helpers the codec tests share.
namespace testpictures {

QString fixture(const QString& name);
// Writes `bytes` to `path`; false when it could not.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);
// The largest difference of one colour component between two pictures of
// the same size (alpha not compared); -1 when the sizes differ.
int maxDifference(const QImage& a, const QImage& b);
// The mean absolute difference per component.
double meanDifference(const QImage& a, const QImage& b);
// A photo-like picture: gradients plus a little noise from a fixed seed.
QImage photoLike(int width, int height, quint32 seed = 7);

} // namespace testpictures
