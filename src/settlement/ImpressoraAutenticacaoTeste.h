#pragma once

#include "src/settlement/ImpressoraAutenticacao.h"

#include <QStringList>

#include <memory>

namespace korva::liquidacao {

// Keeps every text printed, one entry per opening of the printer.
class ImpressoraGravadora : public ImpressoraAutenticacao {
public:
    void Imprime(const QString& texto) override { impressos->append(texto); }
    void AguardaReset() override {}  // nothing to wait for on a record
    std::shared_ptr<QStringList> impressos = std::make_shared<QStringList>();
};

// A printer that cannot be opened (switched off, no paper, wrong queue).
class ImpressoraComFalha : public ImpressoraAutenticacao {
public:
    void Imprime(const QString&) override { throw ErroImpressora(); }
};

// Points the windows at a recording printer for the life of the guard; its
// texts are shared by every opening.
class UsaImpressoraGravadora {
public:
    UsaImpressoraGravadora()
    {
        DefineImpressoraAutenticacao([texts = impressos] {
            auto impressora = std::make_unique<ImpressoraGravadora>();
            impressora->impressos = texts;
            return impressora;
        });
    }
    ~UsaImpressoraGravadora() { DefineImpressoraAutenticacao({}); }
    std::shared_ptr<QStringList> impressos = std::make_shared<QStringList>();
};

// Points the windows at a failing printer for the life of the guard.
class UsaImpressoraComFalha {
public:
    UsaImpressoraComFalha() { DefineImpressoraAutenticacao([] { return std::make_unique<ImpressoraComFalha>(); }); }
    ~UsaImpressoraComFalha() { DefineImpressoraAutenticacao({}); }
};

}  // namespace korva::liquidacao
