-- Occurrence bulletins of returns ('I' integral, 'P' partial; 'R' bulletins
-- are never linked to an incoming invoice). NOTA_ENTRADA 1: an incoming
-- invoice took the bulletin; SEQUENCIAL_NOTA_ENTRADA is that invoice.
CREATE TABLE korva_ven.boletim_ocorrencia_dev (
    id_boletim_ocorrencia_dev      numeric PRIMARY KEY,
    sequencial_pedido              numeric,
    operacao                       varchar(1),
    situacao                       varchar(1),
    data                           date,
    codigo_empresa                 numeric,
    codigo_cliente                 numeric,
    sequencial_nota_saida          numeric,
    -- 1: the goods come back physically.
    gera_recepcao_fisica           numeric(1) DEFAULT 0,
    -- 'C' or 'N': the bulletin names its outgoing invoice itself.
    opcao_devolucao                varchar(1),
    sequencial_nota_entrada        numeric,
    nota_entrada                   numeric(1) DEFAULT 0,
    codigo_motivo_devolucao_venda  numeric
);

CREATE INDEX boletim_ocorrencia_dev_nota ON korva_ven.boletim_ocorrencia_dev (sequencial_nota_entrada);
