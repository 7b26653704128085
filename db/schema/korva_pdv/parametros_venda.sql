-- Sales parameters of the point of sale per company: the NF-e series.
CREATE TABLE korva_pdv.parametros_venda (
    codigo_empresa  numeric PRIMARY KEY,
    serie           varchar(5)
);
