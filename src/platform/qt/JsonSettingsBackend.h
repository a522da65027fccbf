#pragma once

#include "core/SettingsBackend.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <mutex>

class QSettings;

namespace corvella {

// The settings on disk: one JSON file in which every value keeps its kind
// (Boolean, integer, double, text), written through QSettings for its file
// locking and atomic replace. Changes reach the file within a fraction of a
// second, at most once per interval (a dragged slider does not rewrite it at
// every step), and at once on flush() and on quit. A file that cannot be read or parsed is kept aside
// as "<file>.bak" and the store starts from the entries that could be read.
class JsonSettingsBackend final : public QObject, public SettingsBackend
{
    Q_OBJECT

public:
    static constexpr int coalesceMilliseconds = 200;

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
    // True when the file found at start could not be read and was kept aside.
    [[nodiscard]] bool recoveredFromDamage() const { return m_recovered; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepDamagedFileAside();

    QString m_filePath;
    // Guards m_settings: the store writes from any thread, the timer flushes on this one.
    mutable std::mutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    QTimer m_flushTimer;
    bool m_recovered = false;
};

} // namespace corvella
