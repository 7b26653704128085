/*
 * Builds the columns of an in-memory table from one static list, which keeps the name, type, width
 * and caption of each column side by side. ReturnWindow calls it before it opens the table and
 * later looks up IR1 to IR5 and CODIGO_BANCO by these names, so a renamed column has to change
 * there too.
 */
#pragma once

#include "host/HostFormat.h"
#include "platform/db/Field.h"
#include "platform/db/MemTable.h"

// The result rows of the return window: the columns and widths the bank
// return readers fill, kept in the dataset's cache and never written. Whole
// numbers are integer columns, amounts exact decimals. Each column carries
// the caption a clerk reads; amounts show as money.
inline void DefineReturnRows(platform::db::MemTable& rows)
{
    using platform::db::FieldType;
    struct Column {
        const char* name;
        FieldType type;
        // Width of a String column; the other types carry 0.
        int size;
        const char* caption;
    };
    // CONTA_CORRENTE is an integer and so keeps no leading zeros, while the check digits are
    // strings and can hold a letter such as X.
    static const Column columns[] = {
        {"ID", FieldType::LargeInt, 0, "Linha"},
        {"SITUACAO", FieldType::String, 26, "Situação"},
        {"CGC", FieldType::String, 26, "CNPJ/CPF"},
        {"FORNECEDOR", FieldType::String, 26, "Fornecedor"},
        {"BANCO", FieldType::LargeInt, 0, "Banco"},
        {"AGENCIA", FieldType::String, 26, "Agência"},
        {"DIGITO_AGENCIA", FieldType::String, 26, "Dígito da agência"},
        {"CONTA_CORRENTE", FieldType::LargeInt, 0, "Conta corrente"},
        {"DIGITO_CONTA_CORRENTE", FieldType::String, 26, "Dígito da conta"},
        {"CAMPO_TOTAL", FieldType::String, 51, "Favorecido"},
        {"NUMERO_PAGAMENTO", FieldType::String, 26, "Número do pagamento"},
        {"VALOR_DOCUMENTO", FieldType::BCD, 0, "Valor do documento"},
        {"VALOR_PAGAMENTO", FieldType::BCD, 0, "Valor pago"},
        {"TIPO_DOCUMENTO", FieldType::LargeInt, 0, "Tipo de documento"},
        {"FORMA_PAGAMENTO", FieldType::LargeInt, 0, "Forma de pagamento"},
        {"DATA_VENCIMENTO", FieldType::Date, 0, "Vencimento"},
        {"DATA_PAGAMENTO", FieldType::Date, 0, "Data do pagamento"},
        {"IR1", FieldType::String, 26, "Ocorrência 1"},
        {"IR2", FieldType::String, 26, "Ocorrência 2"},
        {"IR3", FieldType::String, 26, "Ocorrência 3"},
        {"IR4", FieldType::String, 26, "Ocorrência 4"},
        {"IR5", FieldType::String, 26, "Ocorrência 5"},
        {"NUMERO_TITULO", FieldType::String, 26, "Título"},
        {"TIPO", FieldType::String, 1, "Tipo"},
        {"CODIGO_BANCO", FieldType::LargeInt, 0, "Banco do arquivo"},
        {"ID_TITULO_PAGAR_MODALIDADE", FieldType::LargeInt, 0, "Modalidade do título"},
        {"PROCESSAR", FieldType::LargeInt, 0, "Processar"},
        {"AGENDAMENTO", FieldType::LargeInt, 0, "Agendamento"},
    };
    for (const Column& column : columns) {
        platform::db::Field* field = rows.AddField(QString::fromLatin1(column.name), column.type, column.size);
        // The captions contain accents and are decoded as UTF-8; read as Latin-1, "Situação" would
        // show garbled. The column names are plain ASCII, where both decodings agree.
        field->SetDisplayLabel(QString::fromUtf8(column.caption));
        // The type alone selects the money format: VALOR_DOCUMENTO and VALOR_PAGAMENTO get it now,
        // and a new BCD column would get it too.
        if (column.type == FieldType::BCD)
            field->DisplayFormat = kHostAmountFormat;
    }
    rows.SetCachedUpdates(true);
}
