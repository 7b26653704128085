-- A commitment's own minimum term of a due date, per financial parameter row
-- (-1 or no row: the company's minimum applies).
CREATE TABLE korva_fin.parametros_empenho (
    id_parametro            numeric NOT NULL,
    codigo_empenho          varchar(30) NOT NULL,
    dias_minimo_vencimento  numeric
);
