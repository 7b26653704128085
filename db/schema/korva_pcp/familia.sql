-- Families of production tables (the quarter a deboning works on).
CREATE TABLE korva_pcp.familia (
    id_familia  numeric PRIMARY KEY,
    descricao   varchar(100)
);
