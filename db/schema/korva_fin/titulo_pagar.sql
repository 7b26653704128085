-- Titles payable.
CREATE TABLE korva_fin.titulo_pagar (
    sequencial_titulo_pagar   numeric PRIMARY KEY,
    numero_titulo             varchar(35),
    valor_titulo              numeric(15,2),
    codigo_empresa            numeric,
    codigo_fornecedor         numeric,
    numero_titulo_banco       varchar(30),
    data_emissao              date,
    data_vencimento           date,
    data_vencimento_original  date,
    data_baixa                date,
    desconto                  numeric(15,4),
    -- 'P': DESCONTO is a percentage of the gross amount.
    tipo_desconto             varchar(1),
    data_desconto             date,
    desconto_diario           numeric(15,4),
    despesas                  numeric(15,2),
    abatimento                numeric(15,2),
    multa                     numeric(15,2),
    mora_diaria               numeric(15,4),
    taxa_boleto               numeric(15,2),
    -- The incoming invoice that raised the title and, for a DIFAL title,
    -- its tax line.
    sequencial_nota_entrada        numeric,
    sequencial_tributacao_entrada  numeric,
    -- Free text; closing the invoice adds its items between brackets.
    observacao                     varchar(4000),
    -- The species, where the title came from ('A' automatic, 'T' transfer,
    -- ...), and its financial approval ('A' approved, 'V' endorsed, 'C' cancelled).
    codigo_especie                 varchar(10),
    origem                         varchar(1),
    situacao_aprovacao             varchar(1)
);
