-- Groups of commitments; TIPO 'D' expenses, 'I' non-operating.
CREATE TABLE korva_ger.grupo_empenho (
    codigo_grupo_empenho  numeric PRIMARY KEY,
    descricao             varchar(100),
    tipo                  varchar(1),
    classificacao         varchar(30)
);
