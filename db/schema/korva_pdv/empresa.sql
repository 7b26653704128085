-- Companies as the point of sale knows them.
CREATE TABLE korva_pdv.empresa (
    codigo_empresa  numeric PRIMARY KEY,
    cgc             varchar(20)
);
