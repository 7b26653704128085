-- Physical receptions of goods ('N' = against an invoice).
CREATE TABLE korva_ven.recepcao_produto (
    id_recepcao_produto  numeric PRIMARY KEY,
    codigo_empresa       numeric,
    tipo_documento       varchar(1),
    numero_nota_entrada  numeric,
    serie                varchar(5),
    id_entidade          numeric,
    data_recepcao        date,
    numero_romaneio      numeric,
    -- When and by whom the reception's process was finished.
    data_fim_processo    timestamp(0),
    usuario_fim_processo varchar(60),
    -- 'N' against an invoice; closed when data_encerramento is set; the
    -- outgoing invoice whose goods came back.
    tipo_recepcao         varchar(1),
    data_encerramento     timestamp(0),
    sequencial_nota_saida numeric
);
