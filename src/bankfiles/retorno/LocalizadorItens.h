#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <vector>

namespace platform::db {
class Database;
}

namespace korva::retorno {

// The electronic payment item a return line answers. The title's number is
// the text of the database number (null when the column is null); the
// modality is a whole number (its text when it is not one).
struct ItemPagamento {
    QVariant sequencialTituloPagar;  // written without decimals
    QVariant idTituloPagarModalidade;
};

// Finds what a return line answers. Items whose RETORNO is 'O' were settled
// from an earlier return and are never found again. Keys are the numbers cut
// from the line, as digits (leading zeros do not matter).
class LocalizadorItens {
public:
    virtual ~LocalizadorItens() = default;
    // KORVA_FIN.ITEM_PAGAMENTO_ELETRONICO by SEQUENCIAL_ITEM_PAGAMENTO; `marca`
    // is the program marker the reader's query carries.
    virtual std::optional<ItemPagamento> Eletronico(const QString& marca, QStringView chave) = 0;
    // KORVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA by ID_ITEM_PAGAMENTO_TRANSF; gives that key.
    virtual std::optional<QVariant> Transferencia(QStringView chave) = 0;
    // ID_TITULO_PAGAR_MODALIDADE of KORVA_FIN.TITULO_PAGAR_MODALIDADE by tracking code.
    virtual std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) = 0;
};

// What a reading asked for, in the order it asked.
struct Pedido {
    enum class Tabela : quint8 { Eletronico, Transferencia, Rastreamento };
    Tabela tabela;
    int marca = 0;         // electronic items: index of the reader's marker
    qint64 numero = -1;    // a key that is a whole number (1 to 18 digits)
    QString texto;         // any other key, and tracking codes
};

// First reading of a file: notes every key asked for, in order, and finds nothing.
class ColetorDeChaves : public LocalizadorItens {
public:
    std::optional<ItemPagamento> Eletronico(const QString& marca, QStringView chave) override;
    std::optional<QVariant> Transferencia(QStringView chave) override;
    std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) override;

    const std::vector<Pedido>& Pedidos() const { return pedidos_; }
    const std::vector<QString>& Marcas() const { return marcas_; }

private:
    int IndiceDaMarca(const QString& marca);
    void AnotaChaveNumerica(Pedido::Tabela tabela, int marca, QStringView chave);

    std::vector<Pedido> pedidos_;
    std::vector<QString> marcas_;
};

// Second reading: every request of the first one answered with one query per
// table, so that a long file costs a few statements instead of one per line.
// The second reading asks again in the same order, so the answers are handed
// out in turn; a request out of that order is still answered by its key.
class ItensCarregados : public LocalizadorItens {
public:
    ItensCarregados(platform::db::Database& banco, const ColetorDeChaves& chaves);

    std::optional<ItemPagamento> Eletronico(const QString& marca, QStringView chave) override;
    std::optional<QVariant> Transferencia(QStringView chave) override;
    std::optional<QVariant> ModalidadePorRastreamento(const QString& codigo) override;

private:
    struct Resposta {
        bool encontrada = false;
        ItemPagamento item;  // transfers and tracking codes: their value in the first member
    };
    std::optional<Resposta> Responde(Pedido::Tabela tabela, int marca, QStringView chave);
    bool Confere(const Pedido& pedido, Pedido::Tabela tabela, int marca, QStringView chave) const;
    static QString ChaveDoIndice(Pedido::Tabela tabela, int marca, const QString& chave);

    std::vector<Pedido> pedidos_;
    std::vector<QString> marcas_;
    std::vector<Resposta> respostas_;
    size_t proximo_ = 0;
    std::optional<QHash<QString, size_t>> indice_;  // made at the first request out of order
};

// The whole number 1 to 18 digits (leading zeros aside) spell; none otherwise.
std::optional<qint64> NumeroDaChave(QStringView chave);

// PostgreSQL array literals: texts each quoted, whole numbers as they are.
QByteArray LiteralArrayTexto(const std::vector<QString>& elementos);
QByteArray LiteralArrayNumeros(const std::vector<qint64>& elementos);

}  // namespace korva::retorno
