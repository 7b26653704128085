-- The billing undo of a load list's orders: the outgoing-invoice package.
SELECT korva.cria_esquema('pkg_nota_saida');
