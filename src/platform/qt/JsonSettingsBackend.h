#pragma once

#include "core/SettingsBackend.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QTimer>

#include <memory>
#include <mutex>

namespace corvella {

// The settings on disk: one JSON file in which every value keeps its kind
// (Boolean, integer, double, text), written through QSettings for its file
// locking and atomic replace. Changes reach the file within a fraction of a
// second, at most once per interval (a dragged slider does not rewrite it at
// every step), and at once on flush() and on quit.
//
// A damaged file never stops the start and is never lost: a file that does
// not read as a whole, is larger than maxFileBytes, or is not a regular file
// at all (a directory, a pipe) is moved aside to "<file>.bak" (".bak.1",
// ".bak.2" when that is taken) and the store starts from the entries that
// could still be read from it. A file that reads but holds entries we cannot
// read is copied aside before the next write drops them.
class JsonSettingsBackend final : public QObject, public SettingsBackend
{
    Q_OBJECT

public:
    static constexpr int coalesceMilliseconds = 200;
    // Settings take a few hundred bytes; a file far larger is not ours to
    // load. Only this much of it is read, for the entries it still holds.
    static constexpr qint64 maxFileBytes = qint64 { 1024 } * 1024;

    explicit JsonSettingsBackend(const QString &filePath, QObject *parent = nullptr);
    ~JsonSettingsBackend() override;

    // $XDG_CONFIG_HOME/corvella/settings.json (~/.config when unset).
    [[nodiscard]] static QString defaultFilePath();

    [[nodiscard]] std::optional<SettingValue> value(const std::string &key) const override;
    void setValue(const std::string &key, const SettingValue &value) override;
    [[nodiscard]] std::vector<std::string> keys() const override;

    // Writes pending changes now.
    void flush();
    [[nodiscard]] QString filePath() const { return m_filePath; }
    // True when the file found at start could not be read whole and was kept aside.
    [[nodiscard]] bool recoveredFromDamage() const { return m_recovered; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Checks the file found at start; returns the entries to start from when
    // it had to be moved aside.
    [[nodiscard]] QSettings::SettingsMap keepDamagedFileAside();
    // Removes the copies that writers killed mid-write left beside the file.
    void removeUnfinishedWrites() const;

    QString m_filePath;
    // Guards m_settings: the store writes from any thread, the timer flushes on this one.
    mutable std::mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QTimer m_flushTimer;
    bool m_recovered = false;
};

} // namespace corvella
