/*
 * Asks whether the current data set should be saved before the caller goes on. The constructor
 * builds the warning icon, the texts and three buttons, then Form_Load fills in the file name,
 * presets the answer to cancel and beeps. Each button writes its answer to adm.DialoogAntwoord and
 * unloads the form; Esc unloads without writing one, so the preset cancel stands. Saving goes
 * through CijferbestandBewaren, and only its success lets the caller go on.
 */
#include "frame/frmBewaren.h"

#include "core/Pad.h"
#include "frame/Bestandsopdrachten.h"
#include "platform/Paden.h"
#include "platform/Toetsen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

frmBewaren::frmBewaren(AdmMain& a, Omgeving& o, QWidget* parent) : Dialoog(a, o, parent)
{
    setWindowTitle(QStringLiteral("Huidig bestand  bewaren?"));

    Picture1 = new QLabel(this);
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    Label2 = new QLabel(QStringLiteral("Het huidige bestand is mogelijk gewijzigd."), this);
    Label1 = new QLabel(QStringLiteral("Wilt u de veranderingen opslaan in:"), this);
    lblBestandsNaam = new QLabel(this);
    // Plain text, so a file name holding '<' is shown as it stands and not read as markup.
    lblBestandsNaam->setTextFormat(Qt::PlainText);
    QFont vet = lblBestandsNaam->font();
    vet.setBold(true);
    lblBestandsNaam->setFont(vet);

    // "&Ja" first in the tab order: it has the focus, so Enter saves.
    cmdOpslaan = new QPushButton(QStringLiteral("&Ja"), this);
    cmdNietOpslaan = new QPushButton(QStringLiteral("&Nee"), this);
    cmdAnnuleren = new QPushButton(QStringLiteral("&Annuleren"), this);
    KnoppenOpLetter();
    connect(cmdOpslaan, &QPushButton::clicked, this, [this] { cmdOpslaan_Click(); });
    connect(cmdNietOpslaan, &QPushButton::clicked, this, [this] { cmdNietOpslaan_Click(); });
    connect(cmdAnnuleren, &QPushButton::clicked, this, [this] { cmdAnnuleren_Click(); });

    auto* teksten = new QVBoxLayout;
    teksten->addWidget(Label2);
    teksten->addSpacing(6);
    teksten->addWidget(Label1);
    teksten->addWidget(lblBestandsNaam);
    auto* boven = new QHBoxLayout;
    boven->addWidget(Picture1, 0, Qt::AlignTop);
    boven->addSpacing(12);
    boven->addLayout(teksten, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdOpslaan);
    knoppen->addWidget(cmdNietOpslaan);
    knoppen->addWidget(cmdAnnuleren);
    auto* indeling = new QVBoxLayout(this);
    indeling->addLayout(boven);
    indeling->addSpacing(12);
    indeling->addLayout(knoppen);
    setMinimumWidth(380);

    // Runs last, after every label exists, because it writes into lblBestandsNaam.
    Form_Load();
}

void frmBewaren::Form_Load()
{
    lblBestandsNaam->setText(PadTonen(Bestandsdeel(adm.Bestandsnaam)));
    // Preset before the user chooses, so any way out that writes no answer of its own counts as
    // cancel.
    adm.DialoogAntwoord = AntwoordAnnuleren;
    Piep();
}

void frmBewaren::cmdOpslaan_Click()
{
    // A save that failed or was not made over a colleague's leaves Gewijzigd
    // and the file as they were, and the command that asked goes no further.
    adm.DialoogAntwoord = CijferbestandBewaren(adm, omgeving) ? AntwoordGereed : AntwoordAnnuleren;
    Unload();
}

void frmBewaren::cmdNietOpslaan_Click()
{
    // Go on without saving; nothing is written here.
    adm.DialoogAntwoord = AntwoordGereed;
    Unload();
}

void frmBewaren::cmdAnnuleren_Click()
{
    adm.DialoogAntwoord = AntwoordAnnuleren;
    Unload();
}

void frmBewaren::Form_KeyDown(int& KeyCode, int&)
{
    // Esc keeps the cancel answer preset by Form_Load.
    if (KeyCode == Toetscode::Esc)
        Unload();
}
