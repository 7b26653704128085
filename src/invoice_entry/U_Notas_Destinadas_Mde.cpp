/*
 * Builds the dialog that asks for a recipient event on a batch of invoices. PreparaEventos fits
 * the event combo to the species of the batch, and IndiceEvento turns the choice back into a
 * position in EventosManifesto.
 */
#include "src/invoice_entry/U_Notas_Destinadas_Mde.h"

#include "platform/core/Clock.h"
#include "src/foundation/forms/ClassesControles.h"
#include "src/invoice_entry/ManifestoDestinatario.h"

#include "ui_U_Notas_Destinadas_Mde.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>

using korva::nota_entrada::EventosManifesto;

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(QObject* owner) : TFilter5(owner)
{
    SetName(QStringLiteral("F_Notas_Destinadas_Mde"));
    SetCaption(QStringLiteral("Manifestação do Destinatário"));
    SpeedButton2->setText(QStringLiteral("Envia"));
    SpeedButton1->setText(QStringLiteral("&Cancela"));
    auto* corpo = new QWidget(this);
    Ui::TF_Notas_Destinadas_Mde ui;
    ui.setupUi(corpo);
    Layout()->addWidget(corpo);
    Memo1 = ui.Memo1;
    // The keys are shown, not typed.
    korva::DefineCor(Memo1, korva::clMenu());
    cxDataEvento = ui.cxDataEvento;
    edFuso = ui.edFuso;
    ComboBox1 = ui.ComboBox1;
    Memo2 = ui.Memo2;
    cxDataEvento->setDateTime(platform::Clock::Now());
    ComboBox1->addItems(EventosManifesto());
    ComboBox1->setFocus();
}

void TF_Notas_Destinadas_Mde::PreparaEventos(const QString& Especie)
{
    if (Especie != QLatin1String("CTE")) {
        ComboBox1->setEnabled(true);
        // The item goes by position, so the combo must still hold the full list here.
        ComboBox1->removeItem(korva::nota_entrada::kIndiceDesacordo);
        ComboBox1->setCurrentIndex(0);
    } else {
        ComboBox1->setCurrentIndex(korva::nota_entrada::kIndiceDesacordo);
        ComboBox1->setEnabled(false);
    }
}

// The lookup goes by text because PreparaEventos may have removed an item, after which the combo's
// own index can differ from the one in the full list.
int TF_Notas_Destinadas_Mde::IndiceEvento() const { return int(EventosManifesto().indexOf(ComboBox1->currentText())); }
