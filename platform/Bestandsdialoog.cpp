#include "platform/Bestandsdialoog.h"

#include "core/Bestandstabel.h"

#include <QAction>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QTreeView>

namespace {

enum Kolom { Naam, Grootte, Soort, Gewijzigd };

class NederlandseBestandstabel : public QIdentityProxyModel {
public:
    NederlandseBestandstabel(const QString& extensie, const QString& type, QObject* ouder)
        : QIdentityProxyModel(ouder), extensie_(extensie), type_(type)
    {
    }

    QVariant data(const QModelIndex& index, int rol) const override
    {
        const QVariant eigen = QIdentityProxyModel::data(index, rol);
        const auto* bron = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Where the toolkit shows nothing (a folder's size, a file not yet
        // looked at), nothing is known to show.
        if (!bron || rol != Qt::DisplayRole || index.column() == Naam || eigen.toString().isEmpty())
            return eigen;
        const QModelIndex i = mapToSource(index).siblingAtColumn(Naam);
        switch (index.column()) {
        case Grootte: return QString::fromStdString(GrootteTekst(static_cast<std::uint64_t>(bron->size(i))));
        case Soort: return Type(bron->isDir(i), bron->fileName(i));
        case Gewijzigd: return QString::fromStdString(DatumTijdTekst(bron->lastModified(i).toSecsSinceEpoch()));
        default: return eigen;
        }
    }

    QVariant headerData(int kolom, Qt::Orientation richting, int rol) const override
    {
        if (richting != Qt::Horizontal || rol != Qt::DisplayRole)
            return QIdentityProxyModel::headerData(kolom, richting, rol);
        switch (kolom) {
        case Naam: return QStringLiteral("Naam");
        case Grootte: return QStringLiteral("Grootte");
        case Soort: return QStringLiteral("Type");
        case Gewijzigd: return QStringLiteral("Gewijzigd");
        default: return QIdentityProxyModel::headerData(kolom, richting, rol);
        }
    }

private:
    QString Type(bool map, const QString& naam) const
    {
        if (map)
            return QStringLiteral("Map");
        if (naam.endsWith(extensie_, Qt::CaseInsensitive))
            return type_;
        const qsizetype punt = naam.lastIndexOf(u'.');
        if (punt <= 0 || punt + 1 == naam.size())
            return QStringLiteral("Bestand");
        return naam.mid(punt + 1).toUpper() + QStringLiteral("-bestand");
    }

    QString extensie_, type_;
};

}  // namespace

void BestandstabelNederlands(QFileDialog& dialoog, const QString& extensie, const QString& type)
{
    auto* model = new NederlandseBestandstabel(extensie, type, &dialoog);
    dialoog.setProxyModel(model);
    // Set after the proxy, which gives the table its columns anew; and after
    // the columns the dialog last left, which it restores when it is made.
    // The places beside the table ("Computer", the home folder) show their
    // names whole too: the splitter gives the table what they leave.
    if (auto* plaatsen = dialoog.findChild<QListView*>(QStringLiteral("sidebar")))
        plaatsen->setMinimumWidth(plaatsen->sizeHintForColumn(0) + 2 * plaatsen->frameWidth());
    auto* tabel = dialoog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!tabel)
        return;
    QHeaderView* kop = tabel->header();
    kop->setStretchLastSection(false);
    kop->setSectionResizeMode(QHeaderView::ResizeToContents);
    kop->setSectionResizeMode(Naam, QHeaderView::Stretch);
    // The header's menu names the columns it shows or hides (from Grootte
    // on) as the toolkit does, by the headers above.
    const QList<QAction*> acties = kop->actions();
    for (int k = 1; k <= acties.size() && k < model->columnCount(); ++k)
        acties[k - 1]->setText(QFileDialog::tr("Show ") + model->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString());
}
