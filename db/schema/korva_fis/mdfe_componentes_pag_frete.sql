-- Components of a freight payment (korva_fis.v_tipo_componente_frete).
CREATE TABLE korva_fis.mdfe_componentes_pag_frete (
    id_mdfe_componentes_pag_frete numeric PRIMARY KEY,
    id_mdfe_pagamento_frete       numeric NOT NULL,
    tipo_componente               numeric(2),
    valor                         numeric(15,2),
    descricao                     varchar(100)
);
CREATE INDEX mdfe_componentes_pag_frete_pag ON korva_fis.mdfe_componentes_pag_frete (id_mdfe_pagamento_frete);
