-- Kinds of contract: 'FO' supplier, 'DP' expense, 'CG' cattle purchase, ...
CREATE TABLE korva_fin.tipo_contrato (
    id_tipo_contrato        numeric PRIMARY KEY,
    descricao               varchar(60),
    tipo                    varchar(2),
    codigo_fornecedor_tit   numeric
);
