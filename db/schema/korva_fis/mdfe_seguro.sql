-- The insurances an MDF-e declares.
CREATE TABLE korva_fis.mdfe_seguro (
    id_mdfe_seguro  numeric PRIMARY KEY,
    id_mdfe         numeric NOT NULL
);
