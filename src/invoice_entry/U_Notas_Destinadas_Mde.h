#pragma once

#include "src/foundation/forms/C_Filter5.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;

// "Manifestação do Destinatário": the keys of the batch, the event and its
// justification. "Envia" closes with OK; the list then sends the event.
class TF_Notas_Destinadas_Mde : public TFilter5 {
    Q_OBJECT

public:
    explicit TF_Notas_Destinadas_Mde(QObject* owner = nullptr);

    // NF-e batches start on "Conhecimento da Operação" without "Desacordo";
    // a CT-e batch offers only "Desacordo".
    void PreparaEventos(const QString& Especie);
    // The event's index in the full list of events (EventosManifesto).
    int IndiceEvento() const;

    QPlainTextEdit* Memo1 = nullptr;
    QDateTimeEdit* cxDataEvento = nullptr;
    QLineEdit* edFuso = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
};
