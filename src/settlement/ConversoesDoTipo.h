#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QPushButton;
class TF_Liquidacao_Titulo_Detalhe_Conversao;

namespace korva::liquidacao {

class ListaRecebimentos;

// What a new conversion title takes from the settlement detail window: the
// current kind, the current title and the transaction.
struct ContextoConversao {
    qint64 idTransacaoTipoBaixa = 0;
    QString tipo;  // V or P
    platform::Decimal valorTipo;
    platform::Decimal trocoCheque;
    qint64 empresaTitulo = 0;
    qint64 indiceTitulo = 0;
    QString empenhoTitulo;
    qint64 representanteTitulo = 0;  // 0 = none
    qint64 especieCobrancaTitulo = 0;  // 0 = none
    QDate dataBaixa;
    bool cancelamento = false;
    qint64 empresaJanela = 0;  // the company whose parameters name the species
};

// The conversion titles of a kind V or P: the list's "&Adiciona",
// "&Modifica" and "&Exclui" (and their pop-up items and double click) open
// "Detalhes do Título de Conversão"; a new row proposes its key, number,
// companies, currency, dates, species and what the kind still misses; the
// checks run before the row is posted; each save writes the row at once
// through the records gateway, in one transaction.
class ConversoesDoTipo : public QObject {
    Q_OBJECT
public:
    // The buttons go under the list's grid, so they lock with the list.
    ConversoesDoTipo(ListaRecebimentos& lista, std::function<ContextoConversao()> contexto, QObject* parent = nullptr);
    ~ConversoesDoTipo() override;

    void AdicionaClick();
    void ModificaClick();
    void ExcluiClick();

    QPushButton* B_Adiciona = nullptr;
    QPushButton* B_Modifica = nullptr;
    QPushButton* B_Exclui = nullptr;

    // The row defaults and checks, as the list's events run them.
    void PreencheNovaLinha();
    void ConfereAntesDePostar();

signals:
    // A title was added, changed or removed: the kind's total was read again.
    void conversoesMudaram();

private:
    void Abre(const std::function<void(TF_Liquidacao_Titulo_Detalhe_Conversao&)>& acao);

    ListaRecebimentos& lista_;
    std::function<ContextoConversao()> contexto_;
    platform::db::UpdateSQL atualizacao_;
    platform::db::DataSource fonte_;
    ContextoConversao atual_;
    int planoContasUnificado_ = 0;
};

}  // namespace korva::liquidacao
