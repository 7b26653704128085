#pragma once

#include <QString>
#include <QVariant>

#include <vector>

// The return batches of an invoice's occurrence bulletins (list 80 of
// KORVA.CLAUSULA_IN): closing or reopening the invoice finishes them,
// reopening clears them again. They run inside the closing's transaction,
// so a refused or failed closing leaves them as they were.
namespace korva::nota_entrada {

class TLotesDevolucao {
public:
    // Lists the batches of the invoice into list 80, remembering how they stood.
    void Lista(const QVariant& SequencialNota);
    // Finishes the listed batches (now, by the database user).
    void Finaliza();
    // Lists the batches again and clears their finish (what Lista remembered stays).
    void Limpa(const QVariant& SequencialNota);

private:
    struct Guardado {
        QVariant id;
        QVariant data;
        QVariant usuario;
    };
    // Lists into list 80; the rows read, in key order.
    std::vector<Guardado> Le(const QVariant& SequencialNota);
    std::vector<Guardado> guardados_;
};

}  // namespace korva::nota_entrada
